#pragma once
// What every pass that writes the work buffer from another buffer around a fixed point
// needs (rotation, magnify): the picture's size, both buffers, the point and the fill
// colour. Each family's setup adds its own numbers.
#include <cstddef>
#include <cstdint>

#include "effects/portable/engine/pixel_layout.h"

namespace effects {

struct CentredPass {
  int width;   // W >= 1
  int height;  // H >= 1
  const std::uint8_t* source;
  std::uint8_t* destination;
  float cx;  // fixed column
  float cy;  // fixed row counted from the bottom (cy')
  std::uint32_t fill;  // fill colour as pixel bytes 0 to 2: blue, green, red

  std::size_t offset(int x, int y) const { return pixel_offset(width, x, y); }
};

}  // namespace effects
