#include "settings_dialog/portable/backdrop_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace settings_dialog {
namespace {

int brightness(const BandColour& colour, BandTint tint) {
  return tint == BandTint::Blue ? colour.red : colour.red - 30;
}

TEST(BackdropBands, EdgesDarkMiddleBrightTintedAsAsked) {
  struct Case {
    int height;
    BandTint tint;
    BandColour top, middle;
  };
  // 171 and 125: the dialog's client height and its input panel's at 96 dots per inch.
  const Case cases[] = {
      {171, BandTint::Blue, {0, 0, 30}, {220, 220, 250}},
      {125, BandTint::Grey, {30, 30, 30}, {250, 250, 250}},
      {196, BandTint::Blue, {0, 0, 30}, {220, 220, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    const auto rows = backdrop_bands(c.height, c.tint);
    ASSERT_EQ(rows.size(), std::size_t(c.height) + 1);
    EXPECT_EQ(rows.front(), c.top);
    // The brightest rows (a plateau: several round to 220) lie around half height.
    const auto dimmer = [&](auto& a, auto& b) { return brightness(a, c.tint) < brightness(b, c.tint); };
    const auto first = std::max_element(rows.begin(), rows.end(), dimmer);
    const auto last = std::max_element(rows.rbegin(), rows.rend(), dimmer);
    EXPECT_EQ(*first, c.middle);
    const double centre = ((first - rows.begin()) + (rows.rend() - last - 1)) / 2.0;
    EXPECT_NEAR(centre, c.height / 2.0, 1.0);
    // Nearly as dark at the bottom: pi is taken as 3.142, so the last row is not quite 0.
    EXPECT_LE(brightness(rows.back(), c.tint), 1);
  }
}

TEST(BackdropBands, EveryRowFollowsTheHalfSine) {
  const int height = 171;
  const double a = height / 3.142;
  const auto blue = backdrop_bands(height, BandTint::Blue);
  const auto grey = backdrop_bands(height, BandTint::Grey);
  for (int y = 0; y <= height; ++y) {
    const int b = int(std::nearbyint(std::fabs(220.0 * std::sin(y / a))));
    ASSERT_EQ(blue[y], (BandColour{b, b, b + 30})) << "row " << y;
    ASSERT_EQ(grey[y], (BandColour{b + 30, b + 30, b + 30})) << "row " << y;
  }
}

TEST(BackdropBands, NoHeightNoRows) {
  EXPECT_TRUE(backdrop_bands(0, BandTint::Blue).empty());
  EXPECT_TRUE(backdrop_bands(-5, BandTint::Grey).empty());
}

}  // namespace
}  // namespace settings_dialog
