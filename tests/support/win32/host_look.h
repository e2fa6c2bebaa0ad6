#pragma once
// The look of a test's host window: borderless, topmost, at the screen's top-left corner,
// out of the task bar, so what a test reads from the screen is its own window's.
#include "runtime/win32/form.h"

namespace test_support {

inline runtime::FormLook host_look(const wchar_t* caption, int width_pixels, int height_pixels,
                                   COLORREF back_color = RGB(0xC0, 0xC0, 0xC0)) {
  runtime::FormLook look;
  look.caption = caption;
  look.border = false;
  look.in_taskbar = false;
  look.topmost = true;
  look.back_color = back_color;
  look.place = runtime::pixels(0, 0, width_pixels, height_pixels);
  return look;
}

}  // namespace test_support
