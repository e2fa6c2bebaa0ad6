#include "saver/portable/fill_layout.h"

#include <algorithm>
#include <cmath>

namespace saver {
namespace {

// The length of the slice whose other side is `kept` pixels and whose shape is the monitor's
// `across` : `kept_monitor`, rounded, within 1 .. `limit`.
int slice(int kept, int across, int kept_monitor, int limit) {
  const double exact = double(kept) * double(across) / double(kept_monitor);
  return std::clamp(int(std::nearbyint(exact)), 1, limit);
}

}  // namespace

Area fill_source(int picture_width, int picture_height, int monitor_width, int monitor_height) {
  if (picture_width <= 0 || picture_height <= 0 || monitor_width <= 0 || monitor_height <= 0) return {};
  const long long wide = 1LL * picture_width * monitor_height;
  const long long monitor_wide = 1LL * monitor_width * picture_height;
  if (wide > monitor_wide) {
    const int width = slice(picture_height, monitor_width, monitor_height, picture_width);
    const int left = (picture_width - width) / 2;
    return {left, 0, width, picture_height};
  }
  if (wide < monitor_wide) {
    const int height = slice(picture_width, monitor_height, monitor_width, picture_height);
    const int top = (picture_height - height) / 2;
    return {0, top, picture_width, height};
  }
  return {0, 0, picture_width, picture_height};
}

}  // namespace saver
