#pragma once
// What one rotation pass needs, computed once per call by the rotation routine.
#include <cstddef>
#include <cstdint>

#include "effects/portable/pixel_layout.h"

namespace effects {

struct RotationSetup {
  int width;   // W >= 1
  int height;  // H >= 1
  const std::uint8_t* source;
  std::uint8_t* destination;
  float K;   // cosine of the angle
  float S;   // sine of the angle
  float cx;  // centre column
  float cy;  // centre row counted from the bottom (cy')
  std::uint32_t fill;  // fill colour as pixel bytes 0 to 2: blue, green, red

  std::size_t offset(int x, int y) const { return pixel_offset(width, x, y); }
};

}  // namespace effects
