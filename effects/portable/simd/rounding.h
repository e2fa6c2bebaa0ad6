#pragma once
// The two roundings every routine's arithmetic is written with, the same in every build.
#include <cmath>
#include <limits>

namespace effects {

// Rounds to the nearest whole number, halves to the even neighbour, exactly as
// std::nearbyint does in the default rounding mode. Without SSE4.1 the compiler turns
// nearbyint into a library call even with -fno-math-errno, which made the 32-bit build's
// reference passes many times slower; adding and taking away 2^52 rounds in one step,
// because doubles from 2^52 on have no fraction bits left. NaN and infinities pass through.
inline double round_half_even(double value) {
  constexpr double two_to_52 = 0x1p52;
  const double magnitude = std::fabs(value);
  if (!(magnitude < two_to_52)) return value;  // already whole, or NaN
  return std::copysign((magnitude + two_to_52) - two_to_52, value);
}

// Rounds a double to the nearest float. Values beyond the float range become infinities
// of their sign instead of undefined behaviour; NaN stays NaN.
inline float narrow_to_float(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) return std::numeric_limits<float>::infinity();
  if (value < -largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace effects
