#include "runtime/win32/screen.h"

#include <windows.h>

#include "runtime/win32/gdi_scope.h"

namespace runtime {
namespace {

Scale read_screen_scale() {
  const ScopedGetDC screen(nullptr);
  if (!screen.get()) return Scale::from_dpi(0, 0);
  return Scale::from_dpi(GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY));
}

}  // namespace

const Scale& screen_scale() {
  static const Scale scale = read_screen_scale();
  return scale;
}

double screen_width_twips() { return screen_scale().twips_x(GetSystemMetrics(SM_CXSCREEN)); }
double screen_height_twips() { return screen_scale().twips_y(GetSystemMetrics(SM_CYSCREEN)); }

}  // namespace runtime
