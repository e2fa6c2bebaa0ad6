/*
 * Answers questions about the screen from two kinds of source. The scale is read once and kept for
 * the life of the program, while sizes and monitor rectangles are asked of the system on each
 * call. The twips sizes combine both: fresh pixel metrics converted with the kept scale.
 */
#include "runtime/win32/screen.h"

#include <algorithm>

#include "runtime/win32/gdi_scope.h"

namespace runtime {
namespace {

Scale read_screen_scale() {
  const ScopedGetDC screen(nullptr);
  if (!screen.get()) return Scale::from_dpi(0, 0);
  return Scale::from_dpi(GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY));
}

struct FoundMonitor {
  RECT rect;
  bool primary;
};

// `found` carries the address of the vector in monitors(). A monitor that gives no information is
// skipped, and returning TRUE keeps the enumeration going.
BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<FoundMonitor>*>(found)->push_back(
        {info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

}  // namespace

const Scale& screen_scale() {
  // Initialised by the first caller; later calls return the same object.
  static const Scale scale = read_screen_scale();
  return scale;
}

Twips screen_width_twips() { return screen_scale().twips_x(Pixels(GetSystemMetrics(SM_CXSCREEN))); }
Twips screen_height_twips() { return screen_scale().twips_y(Pixels(GetSystemMetrics(SM_CYSCREEN))); }

RECT virtual_screen() {
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (width <= 0 || height <= 0) return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // The metrics give a corner and a size, a RECT needs edges: left -1920 with width 3840 gives
  // right 1920.
  return {left, top, left + width, top + height};
}

std::vector<RECT> monitors() {
  std::vector<FoundMonitor> found;
  if (!EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&found))) return {};
  // Moves the primary to the front and leaves the others in the order the system listed them.
  std::stable_partition(found.begin(), found.end(), [](const FoundMonitor& m) { return m.primary; });
  std::vector<RECT> rects;
  for (const FoundMonitor& monitor : found) rects.push_back(monitor.rect);
  return rects;
}

}  // namespace runtime
