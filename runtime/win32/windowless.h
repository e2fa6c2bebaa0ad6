#pragma once
// Windowless controls: labels and shapes have no window of their own. Their container
// keeps them in a list, paints them in order over its persistent surface at every repaint
// (so they never become part of what is drawn there), and routes the mouse to the topmost
// visible, enabled one under the pointer. For the platform, the pointer over a windowless
// control is over its container's window.
//
// Places are in the container's client pixels. A windowless control and its container may
// be destroyed in either order.
#include <windows.h>

#include "runtime/win32/mouse.h"
#include "runtime/win32/place.h"

namespace runtime {

class SurfaceWindow;

class Windowless : public MouseHandlers {
 public:
  Windowless() = default;
  virtual ~Windowless();
  Windowless(const Windowless&) = delete;
  Windowless& operator=(const Windowless&) = delete;

  void move(const Place& place);
  void move(int left, int top);
  const RECT& bounds() const { return bounds_; }
  int width() const { return bounds_.right - bounds_.left; }
  int height() const { return bounds_.bottom - bounds_.top; }

  void set_visible(bool visible);
  bool visible() const { return visible_; }
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }

  // The pointer shown over the control; none keeps its container's.
  void set_pointer(HCURSOR pointer) { pointer_ = pointer; }
  HCURSOR pointer() const { return pointer_; }

  // Whether the mouse at `point` (container pixels) goes to this control.
  virtual bool hit(POINT point) const;
  // Draws the control on `dc`, whose origin is the container's client origin.
  virtual void paint(HDC dc) const = 0;

 protected:
  // Shows a change at the container's next repaint.
  void changed() const;
  // Called after every move; a control that sizes itself adjusts here with set_size.
  virtual void moved() {}
  void set_size(int width, int height);
  SurfaceWindow* host() const { return host_; }

 private:
  friend class SurfaceWindow;
  SurfaceWindow* host_ = nullptr;
  RECT bounds_{};
  bool visible_ = true;
  bool enabled_ = true;
  HCURSOR pointer_ = nullptr;
};

// A rectangle outline: one pixel of the system's window-text colour, transparent inside.
// It takes no mouse input.
class Shape : public Windowless {
 public:
  bool hit(POINT) const override { return false; }
  void paint(HDC dc) const override;
};

// A line between two corners of its bounds, dotted and drawn by inverting what is under it.
class Line : public Windowless {
 public:
  bool hit(POINT) const override { return false; }
  void paint(HDC dc) const override;
};

}  // namespace runtime
