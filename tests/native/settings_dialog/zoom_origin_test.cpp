/*
 * Checks that ZoomOrigin records a pointer position in sixteen-bit X and Y, and falls back to 0, 0
 * when there is no position.
 */
#include "settings_dialog/portable/zoom_origin.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

TEST(ZoomOrigin, TakesThePointerOrTheCornerWhenItCannotBeRead) {
  ZoomOrigin origin;
  origin.record(ScreenPoint{500, 300});
  EXPECT_EQ(origin.X, 500);
  EXPECT_EQ(origin.Y, 300);
  origin.record(std::nullopt);
  EXPECT_EQ(origin.X, 0);
  EXPECT_EQ(origin.Y, 0);
  origin.record(ScreenPoint{-32768, 32767});
  EXPECT_EQ(origin.X, -32768);
  EXPECT_EQ(origin.Y, 32767);
}

// The two coordinates are checked separately: with 40000, 7 the X stays at 500 while Y still
// changes to 7. The limits -32768 and 32767 themselves fit.
TEST(ZoomOrigin, ACoordinateOutsideSixteenBitsKeepsItsPreviousValue) {
  ZoomOrigin origin;
  origin.record(ScreenPoint{500, 300});
  origin.record(ScreenPoint{40000, 7});
  EXPECT_EQ(origin.X, 500);
  EXPECT_EQ(origin.Y, 7);
  origin.record(ScreenPoint{9, -32769});
  EXPECT_EQ(origin.X, 9);
  EXPECT_EQ(origin.Y, 7);
}

}  // namespace
}  // namespace settings_dialog
