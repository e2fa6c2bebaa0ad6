/*
 * Clips the screen's monitors to the window, picks one of them for a disk by run number, and turns
 * two random fractions into a place on it. The index from roamed_monitor is meant for the list
 * monitors_in_window returns.
 */
#include "saver/portable/disk_places.h"

#include <algorithm>

#include "runtime/portable/conversions.h"
#include "saver/portable/disk_layout.h"

namespace saver {

std::vector<Area> monitors_in_window(const std::vector<Area>& monitors, const Area& window) {
  std::vector<Area> inside;
  for (const Area& monitor : monitors) {
    // In 64 bits: rectangles from the system are not trusted to add up within int.
    const long long left = std::max<long long>(monitor.left, window.left);
    const long long top = std::max<long long>(monitor.top, window.top);
    const long long right =
        std::min<long long>(0LL + monitor.left + monitor.width, 0LL + window.left + window.width);
    const long long bottom =
        std::min<long long>(0LL + monitor.top + monitor.height, 0LL + window.top + window.height);
    // A monitor that only touches the window's edge has right == left and is dropped too.
    if (right <= left || bottom <= top) continue;
    inside.push_back({int(left - window.left), int(top - window.top), int(right - left), int(bottom - top)});
  }
  if (inside.empty()) inside.push_back({0, 0, window.width, window.height});
  return inside;
}

std::size_t roamed_monitor(std::size_t run, int disk, std::size_t count) {
  // Reducing the run first keeps the sum small: run 3, disk 1, two monitors give (1 + 1) % 2 = 0.
  return count == 0 ? 0 : (run % count + std::size_t(disk)) % count;
}

DiskPlace place_on(const Area& monitor, int width, int height, double random_left, double random_top) {
  return {runtime::to_int16(monitor.left + disk_edge(monitor.width - width, random_left)),
          runtime::to_int16(monitor.top + disk_edge(monitor.height - height, random_top))};
}

}  // namespace saver
