#pragma once
// A top-level window (form).
//
// load() creates the window hidden and runs the load handler before the first show;
// show() shows it, show_modal() shows it and returns once it has closed; unload() runs the
// unload handler and destroys it. A close from outside (WM_CLOSE) unloads it as well. When
// the last form of the program has gone, the message loop ends.
//
// The outer place is given in either unit (place.h); the inside is drawn in pixels on a
// persistent surface.
#include <string>

#include "runtime/win32/controls.h"
#include "runtime/win32/surface_window.h"

namespace runtime {

struct FormLook {
  std::wstring caption;
  bool border = true;       // false: no caption bar, no frame
  bool control_box = true;  // the system menu and the close box
  bool in_taskbar = true;
  bool topmost = false;
  bool key_preview = false;  // the form sees every key before the control that has the focus
  COLORREF back_color = RGB(0xC0, 0xC0, 0xC0);
  Place place = twips(0, 0, 4800, 3600);
  // The size is that of the inside; the outer size follows from the style and the
  // system's metrics (caption and border heights differ between systems and themes).
  bool inner_size = false;
};

class Form : public SurfaceWindow, public Container {
 public:
  explicit Form(FormLook look);
  ~Form() override;

  void load();
  void show();
  void show_modal();
  void unload();
  bool loaded() const { return exists(); }

  // The outer place: moved on the screen (in the parent's client area for a form made a
  // child window), read back on the screen.
  void move(const Place& place);
  template <class L>
  void move(L left, L top) { move_to(whole_pixels_x(left), whole_pixels_y(top)); }
  template <class L>
  Rect<L> place() const { return rect_in<L>(window_rect()); }

  static int live_forms();

  // The icon of the caption bar and the task bar; the form does not own it.
  void set_icon(HICON icon);

  HWND container_hwnd() const override { return hwnd(); }

 protected:
  virtual void on_load() {}
  virtual void on_unload() {}
  // When the form is first shown, and after every later change of its inner size.
  virtual void on_resize() {}
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void on_destroyed() override;

 private:
  void move_to(int left, int top);
  RECT window_rect() const;

  FormLook look_;
  bool counted_ = false;
  bool shown_ = false;  // resizes before the first show (at creation) are not reported
};

}  // namespace runtime
