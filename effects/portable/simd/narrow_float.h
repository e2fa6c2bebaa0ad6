#pragma once
// Rounds a double to the nearest float. Values beyond the float range become infinities
// of their sign instead of undefined behaviour; NaN stays NaN.
#include <cmath>
#include <limits>

namespace effects {

inline float narrow_to_float(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) return std::numeric_limits<float>::infinity();
  if (value < -largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace effects
