#pragma once
// A window whose client area shows a persistent drawing surface of its own size, with the
// windowless controls it contains painted over it (windowless.h).
//
// Input: mouse presses, moves and releases go to the windowless control under the pointer,
// or to the window's own handlers; while a button is held the window keeps the mouse
// (capture) and everything goes where the press went. A window that takes the focus gets
// it on a press. The pointer shown is the screen-wide one if set (screen_pointer.h), else
// that of the windowless control under the mouse, else the window's own, else the arrow.
// Notifications of system child controls go back to their wrappers (notification_target.h).
#include <functional>
#include <span>
#include <vector>

#include "runtime/win32/mouse.h"
#include "runtime/win32/surface.h"
#include "runtime/win32/window_base.h"

namespace runtime {

class Windowless;

class SurfaceWindow : public WindowBase, public MouseHandlers {
 public:
  ~SurfaceWindow() override;

  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }
  COLORREF back_color() const { return back_color_; }
  void set_back_color(COLORREF color);

  // Inner size in pixels.
  int scale_width() const;
  int scale_height() const;

  // Shows what was drawn on the surface now, not at the next idle moment.
  void refresh();
  // The same for some areas of the window only (client pixels), through one device context.
  void refresh(std::span<const RECT> areas);
  // The same for a child window under siblings whose shapes the caller knows, painted
  // through the parent's device context: `covered` (client pixels) is what of the siblings
  // lies over the window, and is left as they show it. After a sibling with a region of
  // its own (a round disk) moves, the window's own device context first works out its
  // visible region round the sibling's outline, which under Wine costs several frames'
  // drawing; the parent's, not clipped to its children, is one rectangle, and cutting
  // `covered` out of the areas costs almost nothing.
  void refresh(std::span<const RECT> areas, HRGN covered);

  // Windowless controls, painted in the order added (the last on top).
  void add(Windowless& control);
  void remove(Windowless& control);

  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;
  void set_takes_focus(bool takes_focus) { takes_focus_ = takes_focus; }
  bool has_focus() const { return hwnd() && GetFocus() == hwnd(); }

  void set_pointer(HCURSOR pointer) { pointer_ = pointer; }
  HCURSOR pointer() const { return pointer_; }

 protected:
  explicit SurfaceWindow(COLORREF back_color) : back_color_(back_color) {}
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  // Puts the window's own picture under the windowless controls: the surface by default.
  virtual void paint_background(HDC dc, const RECT& area) const;
  // Whether paint_background draws more than the plain surface.
  virtual bool layered_background() const { return false; }

 private:
  void paint(HDC dc, const RECT& area) const;
  void paint_areas(HDC dc, std::span<const RECT> areas);
  Windowless* windowless_at(POINT point) const;
  void route_mouse(const MouseMessage& mouse, WPARAM wparam);
  bool set_cursor(WPARAM wparam, LPARAM lparam) const;

  Surface surface_;
  COLORREF back_color_;
  std::vector<Windowless*> windowless_;
  Windowless* pressed_on_ = nullptr;  // the windowless control a held press went to
  bool pressed_ = false;              // a button went down here and is still held
  bool takes_focus_ = false;
  HCURSOR pointer_ = nullptr;
};

}  // namespace runtime
