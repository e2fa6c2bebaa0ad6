#pragma once
// A top-level window (form).
//
// load() creates the window hidden and runs the load handler before the first show;
// show() shows it, show_modal() shows it and returns once it has closed; unload() runs the
// unload handler and destroys it. A close from outside (WM_CLOSE) unloads it as well. When
// the last form of the program has gone, the message loop ends.
//
// The outer size is in twips; the inside is drawn in pixels on a persistent surface.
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
  // Design place and size in twips.
  double left = 0, top = 0, width = 4800, height = 3600;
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

  // Outer place and size, in twips.
  void move(double left, double top, double width, double height);
  void move(double left, double top);
  double width_twips() const;
  double height_twips() const;

  static int live_forms();

  // The icon of the caption bar and the task bar; the form does not own it.
  void set_icon(HICON icon);

  // Children of a form are placed in pixels.
  HWND container_hwnd() const override { return hwnd(); }
  bool places_in_twips() const override { return false; }

 protected:
  virtual void on_load() {}
  virtual void on_unload() {}
  // When the form is first shown, and after every later change of its inner size.
  virtual void on_resize() {}
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void on_destroyed() override;

 private:
  FormLook look_;
  bool counted_ = false;
  bool shown_ = false;  // resizes before the first show (at creation) are not reported
};

}  // namespace runtime
