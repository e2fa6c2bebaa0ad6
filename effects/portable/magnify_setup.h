#pragma once
// What one magnify pass needs, computed once per call by the magnify routine.
#include <cstddef>
#include <cstdint>

#include "effects/portable/pixel_layout.h"

namespace effects {

struct MagnifySetup {
  int width;   // W >= 1
  int height;  // H >= 1
  const std::uint8_t* source;
  std::uint8_t* destination;
  float s;   // inverse of the scale
  float cx;  // fixed column
  float cy;  // fixed row counted from the bottom (cy')
  std::uint32_t fill;  // fill colour as pixel bytes 0 to 2: blue, green, red

  std::size_t offset(int x, int y) const { return pixel_offset(width, x, y); }
};

}  // namespace effects
