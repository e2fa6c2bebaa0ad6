/*
 * Checks the conversion between twips and pixels, from the dots per inch that set the scale,
 * through exact conversions that keep fractions, to the rounding and limits of whole pixels. Each
 * axis has its own scale.
 */
#include "runtime/portable/scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace runtime {
namespace {

// An inch is 1440 twips, so 120 dots per inch give 1440 / 120 = 12. Zero or negative dots per inch
// count as 96, which gives 15.
TEST(Scale, TwipsPerPixelFollowTheDotsPerInch) {
  const struct { int dpi_x, dpi_y; double x, y; } cases[] = {
      {96, 96, 15, 15}, {144, 144, 10, 10}, {120, 96, 12, 15}, {0, -5, 15, 15}, {1440, 72, 1, 20},
  };
  for (const auto& c : cases) {
    const Scale scale = Scale::from_dpi(c.dpi_x, c.dpi_y);
    EXPECT_EQ(scale.twips_per_pixel_x, c.x) << "at " << c.dpi_x << " x " << c.dpi_y;
    EXPECT_EQ(scale.twips_per_pixel_y, c.y) << "at " << c.dpi_x << " x " << c.dpi_y;
  }
}

TEST(Scale, ExactConversionsKeepFractions) {
  // Unequal axes, 15 and 10 twips per pixel, expose a conversion that uses the wrong one.
  const Scale scale = Scale::from_dpi(96, 144);
  EXPECT_EQ(scale.pixels_x(Twips(7.5)).value, 0.5);
  EXPECT_EQ(scale.pixels_y(Twips(2655)).value, 265.5);
  EXPECT_EQ(scale.twips_x(Pixels(0.5)).value, 7.5);
  EXPECT_EQ(scale.twips_y(Pixels(171)).value, 1710);
}

// Whole pixels round halves to the even neighbour: 22.5 px goes down, 23.5 px up.
TEST(Scale, WholePixelsRoundHalvesToEven) {
  const Scale at96 = Scale::from_dpi(96, 96);
  const struct { double twips; int pixels; } cases[] = {
      {337.5, 22}, {352.5, 24}, {352.4, 23}, {-7.5, 0}, {-22.5, -2}, {7.4, 0}, {7.6, 1}, {6810, 454},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at96.whole_pixels_x(Twips(c.twips)), c.pixels) << "for " << c.twips << " twips";
    EXPECT_EQ(at96.whole_pixels_y(Twips(c.twips)), c.pixels) << "for " << c.twips << " twips";
  }
  const Scale at144 = Scale::from_dpi(144, 144);
  EXPECT_EQ(at144.whole_pixels_x(Twips(25)), 2);
  EXPECT_EQ(at144.whole_pixels_y(Twips(35)), 4);
}

// Converting an out-of-range double or a NaN to int is undefined in C++, so these must be caught
// first. The last two cases round to exactly the largest and smallest int.
TEST(Scale, WholePixelsSaturateAndNaNGivesZero) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const struct { double pixels; int whole; } cases[] = {
      {1e300, kMax}, {-1e300, kMin}, {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin}, {std::numeric_limits<double>::quiet_NaN(), 0},
      {2147483646.6, kMax}, {-2147483648.4, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(whole_pixels(Pixels(c.pixels)), c.whole) << "for " << c.pixels;
}

}  // namespace
}  // namespace runtime
