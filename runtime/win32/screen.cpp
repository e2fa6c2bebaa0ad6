#include "runtime/win32/screen.h"

#include <windows.h>

#include "runtime/win32/gdi_scope.h"

namespace runtime {
namespace {

double twips_per_pixel(int axis) {
  const ScopedGetDC screen(nullptr);
  const int dpi = screen.get() ? GetDeviceCaps(screen.get(), axis) : 0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

}  // namespace

double twips_per_pixel_x() { return twips_per_pixel(LOGPIXELSX); }
double twips_per_pixel_y() { return twips_per_pixel(LOGPIXELSY); }
double screen_width_twips() { return GetSystemMetrics(SM_CXSCREEN) * twips_per_pixel_x(); }
double screen_height_twips() { return GetSystemMetrics(SM_CYSCREEN) * twips_per_pixel_y(); }

void set_screen_pointer(ScreenPointer pointer) {
  SetCursor(LoadCursorW(nullptr, pointer == ScreenPointer::Hourglass ? IDC_WAIT : IDC_ARROW));
}

}  // namespace runtime
