/*
 * Holds round_half_even to the standard library's nearbyint, first on chosen edge values and then
 * on seeded random ones, all through one comparison helper. The reference follows the current
 * rounding mode, so the tests rely on the default one, where ties go to the even neighbour: 1.5
 * and 2.5 both give 2.
 */
#include "effects/portable/simd/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace effects {
namespace {

// Same value and same sign of zero as nearbyint, or both NaN.
void expect_same_as_nearbyint(double value) {
  const double want = std::nearbyint(value);
  const double got = round_half_even(value);
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << "for " << value;
  } else {
    // Bits are compared because == takes -0.0 and 0.0 as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
        << "for " << value << ": nearbyint gives " << want << ", got " << got;
  }
}

TEST(RoundHalfEven, EdgesAgreeWithNearbyint) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // 0.49999999999999994 must give 0, though adding 0.5 to it in double arithmetic yields 1. From
  // 4503599627370496 (2 to the 52nd) on, doubles have no fraction.
  for (double v : {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994, 1e-300,
                   4503599627370495.5, 4503599627370496.0, 4503599627370497.0, -4503599627370497.0, 9.1e18,
                   1e308, -1e308, inf, -inf, std::numeric_limits<double>::quiet_NaN(), 511.5, 512.5, -0.75}) {
    expect_same_as_nearbyint(v);
  }
}

TEST(RoundHalfEven, RandomValuesAgreeWithNearbyint) {
  for (int seed = 1; seed <= 20; ++seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> pixels(-2000.0, 2000.0);
    for (int i = 0; i < 5000; ++i) {
      const double v = pixels(random);
      expect_same_as_nearbyint(v);
      expect_same_as_nearbyint(std::floor(v) + 0.5);  // exact halves
      expect_same_as_nearbyint(std::bit_cast<double>(random()));  // any bit pattern
    }
    // Stops at the first failing seed.
    if (HasFailure()) FAIL() << "seed " << seed;
  }
}

}  // namespace
}  // namespace effects
