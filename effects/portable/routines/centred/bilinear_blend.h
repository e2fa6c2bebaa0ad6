#pragma once
// The bilinear blend of the rotation and the magnifier, one colour byte at a time:
// top = p00 + (p10 - p00) * wx, bottom = p01 + (p11 - p01) * wx,
// v = top + (bottom - top) * wy, in double precision, rounded halves to even and
// clamped to 0..255. p01 and p11 are the row above p00 and p10.
#include <algorithm>
#include <cstdint>

#include "effects/portable/simd/rounding.h"

namespace effects {

inline std::uint8_t blend_byte(const std::uint8_t* p00, const std::uint8_t* p10, const std::uint8_t* p01,
                               const std::uint8_t* p11, int c, float wx, float wy) {
  const double top = p00[c] + (p10[c] - p00[c]) * static_cast<double>(wx);
  const double bottom = p01[c] + (p11[c] - p01[c]) * static_cast<double>(wx);
  const double v = round_half_even(top + (bottom - top) * static_cast<double>(wy));
  return static_cast<std::uint8_t>(std::max(std::min(v, 255.0), 0.0));
}

}  // namespace effects
