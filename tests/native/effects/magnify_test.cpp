// ASM_Magnify: factor rounding to tenths, the scale about the centre, the bilinear
// border, the fill colour, and factors that round to 0 or cannot be converted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "effects/portable/engine/pixel_layout.h"
#include "tests/native/effects/bound_engine.h"

namespace effects_test {
namespace {

using effects::pixel_offset;

// The result is returned as a copy because the bound engine dies with this function. Each call
// builds its own Bound with the same third argument, so two results of equal size can differ only
// through the factor and the sampling.
std::vector<std::uint8_t> magnified(int width, int height, float factor, bool anti_alias) {
  Bound bound(width, height, 11);
  bound.engine.ASM_Magnify(factor, std::nullopt, std::nullopt, anti_alias, 0x00FF00FF);
  return bound.work_copy();
}

TEST(MagnifyMember, FactorIsUsedInTenthsRoundedHalvesToEven) {
  struct Case {
    float factor;
    float same_as;
    float differs_from;
  };
  // 1.25 is exact in binary and gives 12.5 tenths, which goes to the even 12, where rounding
  // halves up would give 13. 1.75 gives 17.5 and goes to 18, which rules out cutting off. 2.04
  // gives 20.4 and so 20.
  for (const auto [factor, same_as, differs_from] :
       {Case{1.25f, 1.2f, 1.3f}, Case{1.75f, 1.8f, 1.7f}, Case{0.45f, 0.4f, 0.5f}, Case{2.04f, 2.0f, 2.1f}}) {
    for (const bool anti_alias : {false, true}) {
      EXPECT_EQ(magnified(40, 30, factor, anti_alias), magnified(40, 30, same_as, anti_alias)) << factor;
      // Without this check the equality above could pass on a picture where neighbouring tenths
      // happen to look alike.
      EXPECT_NE(magnified(40, 30, factor, anti_alias), magnified(40, 30, differs_from, anti_alias)) << factor;
    }
  }
}

// With one tenth-step per tenth of a pixel the scale is 10 / 10, so each pixel samples itself
// wherever the default centre lies. One side is odd and the other even, so a centre on a half
// pixel would show as a shift.
TEST(MagnifyMember, FactorOneNearestCopiesThePicture) {
  Bound bound(17, 12, 3);
  bound.engine.ASM_Magnify(1.0f);
  const int width = 17;
  for (int y = 1; y <= 12; ++y) {
    for (int x = 1; x <= width; ++x) ASSERT_EQ(rgb_at(bound.work(), width, x, y), rgb_at(bound.undo(), width, x, y));
  }
}

TEST(MagnifyMember, FactorOneBilinearFillsTheBordersWhoseBaseRoundsOut) {
  struct Size {
    int width, height;
  };
  // The sizes mix odd and even sides because the last column depends on it: at width 6, 5.5 rounds
  // to 6 and column 6 is filled, while at width 5, 4.5 rounds to 4 and column 5 keeps its colour.
  for (const auto [width, height] : {Size{6, 5}, Size{5, 6}, Size{7, 7}, Size{8, 8}}) {
    Bound bound(width, height, 4);
    bound.engine.ASM_Magnify(1.0f, std::nullopt, std::nullopt, true, 0x123456);
    for (int y = 1; y <= height; ++y) {
      for (int x = 1; x <= width; ++x) {
        // There fx - 1/2 = x - 1/2 rounds to x - 1 or, for the last even column, to W.
        const bool fill = x == 1 || y == 1 || (x == width && width % 2 == 0) || (y == height && height % 2 == 0);
        const std::uint32_t expected = fill ? colour_as_rgb(0x123456) : rgb_at(bound.undo(), width, x, y);
        ASSERT_EQ(rgb_at(bound.work(), width, x, y), expected) << width << " x " << height << ": (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(MagnifyMember, FactorTwoDoublesAboutTheCentre) {
  // Centre column 10, row 8 from the top (row 12 from the bottom of 20 rows): a pixel d
  // columns right of it samples d / 2 columns right, rounded halves to even.
  Bound bound(20, 20, 5);
  bound.engine.ASM_Magnify(2.0f, 10.0, 8.0);
  const auto source = [&](int x, int y) { return rgb_at(bound.undo(), 20, x, y); };
  const auto result = [&](int x, int y) { return rgb_at(bound.work(), 20, x, y); };
  EXPECT_EQ(result(10, 12), source(10, 12));
  EXPECT_EQ(result(14, 12), source(12, 12));
  EXPECT_EQ(result(13, 12), source(12, 12)) << "11.5 rounds to 12";
  EXPECT_EQ(result(11, 12), source(10, 12)) << "10.5 rounds to 10";
  // Rows scale like columns, counted from the bottom: row 18 lies 6 above row 12 and samples 12 +
  // 6 / 2 = 15. The pixel (2, 2) samples 10 - 8 / 2 = 6 and 12 - 10 / 2 = 7.
  EXPECT_EQ(result(10, 18), source(10, 15));
  EXPECT_EQ(result(2, 2), source(6, 7));
}

TEST(MagnifyMember, ShrinkingFillsAround) {
  Bound bound(20, 20, 6);
  bound.engine.ASM_Magnify(0.5f, std::nullopt, std::nullopt, false, 0x00ABCDEF);
  // At half size a pixel samples twice its distance from the centre: with the centre at column 10,
  // column 1 looks at 10 - 18 = -8, outside the picture.
  EXPECT_EQ(rgb_at(bound.work(), 20, 1, 1), colour_as_rgb(0x00ABCDEF));
  EXPECT_EQ(rgb_at(bound.work(), 20, 10, 10), rgb_at(bound.undo(), 20, 10, 10));
}

TEST(MagnifyMember, NegativeColourIsTheBackground) {
  Bound bound(10, 10, 7);
  // The corner falls outside the source as in the shrinking test, so it shows which colour a
  // negative argument selects.
  bound.engine.ASM_Magnify(0.5f, std::nullopt, std::nullopt, false, -1);
  EXPECT_EQ(rgb_at(bound.work(), 10, 1, 1), colour_as_rgb(bound.box.background));
}

TEST(MagnifyMember, FactorsRoundingToZeroTenthsFillEverything) {
  // 0.049 is 0.49 tenths and rounds to 0. A scale of 0 leaves no source position to sample, so
  // these factors must fill the picture and not throw.
  for (const float factor : {0.0f, 0.049f, -0.049f}) {
    for (const bool anti_alias : {false, true}) {
      Bound bound(9, 6, 8);
      bound.engine.ASM_Magnify(factor, std::nullopt, std::nullopt, anti_alias, 0x00102030);
      for (int y = 1; y <= 6; ++y) {
        for (int x = 1; x <= 9; ++x) ASSERT_EQ(rgb_at(bound.work(), 9, x, y), colour_as_rgb(0x00102030)) << factor;
      }
    }
  }
}

TEST(MagnifyMember, FactorsThatCannotBeTenthsOverflowAfterTheUndoCopy) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  // 3e8 is 3e9 tenths, past the 32-bit limit of 2147483647, while NaN and the infinities have no
  // whole value at all.
  for (const float factor : {nan, inf, -inf, 3e8f, -3e8f}) {
    Bound bound(8, 8, 9);
    bound.engine.ASM_PixelEffects(effects::PixelOp(0), 8);  // the work buffer now differs from the undo buffer
    const auto work = bound.work_copy();
    // Counted after the setup effect, so that only a draw by the failing call could change it.
    const auto draws = bound.box.draws.size();
    EXPECT_THROW(bound.engine.ASM_Magnify(factor), std::overflow_error) << factor;
    EXPECT_EQ(bound.work_copy(), work);
    EXPECT_TRUE(std::equal(work.begin(), work.end(), bound.undo().begin()));
    EXPECT_EQ(bound.box.draws.size(), draws);
  }
  Bound largest(4, 4, 10);
  EXPECT_NO_THROW(largest.engine.ASM_Magnify(2e8f)) << "2e9 tenths still fit 32 bits";
}

TEST(MagnifyMember, CentresThatAreNotFiniteFillEveryPixel) {
  // 1e300 is finite but far beyond any pixel, and must end as NaN and infinity do. Only the column
  // centre is bad here: one unusable coordinate is enough to fill every pixel.
  for (const double centre : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
    for (const bool anti_alias : {false, true}) {
      Bound bound(7, 5, 12);
      bound.engine.ASM_Magnify(1.5f, centre, 2.0, anti_alias, 0x00445566);
      for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 7; ++x) ASSERT_EQ(rgb_at(bound.work(), 7, x, y), colour_as_rgb(0x00445566)) << centre;
      }
    }
  }
}

TEST(MagnifyMember, FourthBytesAreKept) {
  Bound bound(6, 6, 13);
  bound.engine.ASM_PixelEffects(effects::PixelOp(0), 8);  // Average writes fourth bytes too
  const auto before = bound.work_copy();
  bound.engine.AutoDraw(false);
  bound.engine.ASM_Magnify(3.0f, std::nullopt, std::nullopt, true);
  // Index 3 in steps of 4 visits the fourth byte of each pixel. At factor 3 most pixels take their
  // colour from another place, so a pass that moved whole pixels would bring the wrong fourth
  // bytes along.
  for (std::size_t i = 3; i < before.size(); i += 4) ASSERT_EQ(bound.work()[i], before[i]) << "pixel " << i / 4;
}

}  // namespace
}  // namespace effects_test
