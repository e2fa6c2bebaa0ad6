/*
 * Scans the photograph's pixels monitor by monitor, after cutting each monitor to the picture, and
 * stops at the first pixel that differs from the first one counted. Overlapping monitors merely
 * have their shared pixels compared again.
 */
#include "saver/portable/flat_photograph.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace saver {
namespace {

std::uint32_t colour_at(const std::uint8_t* pixel) {
  return std::uint32_t(pixel[0]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[2]) << 16;
}

// In 64 bits: a monitor's rectangle is not trusted to add up within int.
Area clipped(const Area& monitor, int width, int height) {
  // A monitor at left -100, 300 wide, keeps columns 0 to 199.
  const long long left = std::max(monitor.left, 0);
  const long long top = std::max(monitor.top, 0);
  const long long right = std::min(0LL + monitor.left + monitor.width, 0LL + width);
  const long long bottom = std::min(0LL + monitor.top + monitor.height, 0LL + height);
  if (right <= left || bottom <= top) return {};
  return {int(left), int(top), int(right - left), int(bottom - top)};
}

}  // namespace

bool one_colour_everywhere(const BgrxPicture& photograph, std::span<const Area> monitors) {
  // Dividing the byte count avoids the overflow that multiplying width, height and 4 could bring;
  // the width test before it rules out division by zero.
  if (photograph.width <= 0 || photograph.height <= 0 ||
      photograph.bytes.size() / 4 / std::size_t(photograph.width) < std::size_t(photograph.height)) {
    return false;
  }
  const std::size_t row_bytes = std::size_t(photograph.width) * 4;
  // Shared by all monitors, so two that are each flat but differ in colour give false.
  std::optional<std::uint32_t> first;
  for (const Area& monitor : monitors) {
    const Area area = clipped(monitor, photograph.width, photograph.height);
    if (area.empty()) continue;
    for (int y = area.top; y < area.top + area.height; ++y) {
      const std::uint8_t* pixel = photograph.bytes.data() + std::size_t(y) * row_bytes + std::size_t(area.left) * 4;
      if (!first) first = colour_at(pixel);
      for (int x = area.left; x < area.left + area.width; ++x, pixel += 4) {
        if (colour_at(pixel) != *first) return false;
      }
    }
  }
  return first.has_value();
}

}  // namespace saver
