// The rotation as the class's member runs it: edge cases of the angle, the samplings,
// the centres, the sources and the fill colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "effects/portable/engine/picture_engine.h"
#include "effects/portable/routines/rotation/rotation.h"
#include "tests/native/effects/bound_engine.h"
#include "tests/native/effects/fake_picture_box.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::BufferIndex;
using effects::PictureEngine;

using effects::InstructionSet;

// What a member call made of the picture `before`, as a second engine computes it.
std::vector<std::uint8_t> rotated(const std::vector<std::uint8_t>& before, int width, int height, std::int16_t angle,
                                  bool anti_alias, InstructionSet kernels) {
  // The engine, its box and its program live only for this call, so the bytes are copied out of
  // the work buffer before they are destroyed.
  FakeProgram program;
  FakeBox box(width, height, before);
  PictureEngine engine(program, kernels);
  engine.bind(box);
  // Source, colour and centre are left out here, so the result compares only with a call that
  // takes the same picture as its source and leaves colour and centre at their defaults as well.
  engine.ASM_Rotate(angle, anti_alias);
  const auto work = engine.store().buffer(BufferIndex::WorkBuffer);
  return {work.begin(), work.end()};
}

// Every member-level case runs once per kernel set this processor can run.
class RotateMember : public testing::TestWithParam<InstructionSet> {
 protected:
  static InstructionSet kernels() { return GetParam(); }
};

// The range's two ends come from separate calls, so both calls have to return views of the same
// storage.
INSTANTIATE_TEST_SUITE_P(Kernels, RotateMember, testing::ValuesIn(effects::runnable_instruction_sets().begin(),
                                                                  effects::runnable_instruction_sets().end()),
                         instruction_set_param_name);

// A 30-degree turn first gives the work buffer a state of its own. The zero call then changes
// every other argument (sampling, source, colour, centre), so work done in spite of the angle
// would show in the bytes, the draws or EffectOp.
TEST_P(RotateMember, AngleZeroComputesAndDrawsNothing) {
  for (const bool anti_alias : {false, true}) {
    Bound bound(9, 7, kernels());
    bound.engine.ASM_Rotate(30, anti_alias);
    const auto after_thirty = bound.work_copy();
    const auto draws = bound.box.draws.size();
    const auto op = bound.engine.params().EffectOp;

    bound.engine.ASM_Rotate(0, !anti_alias, false, 0x123456, 1.5, 2.5);

    EXPECT_EQ(bound.work_copy(), after_thirty) << "anti_alias " << anti_alias;
    EXPECT_EQ(bound.box.draws.size(), draws);
    EXPECT_EQ(bound.engine.params().EffectOp, op) << "the record is not touched either";
  }
}

// Sides in pixels; either may be 0, which EmptyPictureLeavesEverythingAlone uses.
struct Size {
  int width;
  int height;
};

// Its own fixture, because each case pairs a size (element 0) with a kernel set (element 1), where
// RotateMember varies the set alone.
class FullTurn : public testing::TestWithParam<std::tuple<Size, InstructionSet>> {
 protected:
  static InstructionSet kernels() { return std::get<1>(GetParam()); }
};

// The comparison takes in the fourth bytes, which the rotation does not write: the work buffer has
// to hold the picture's own before the turn. Unlike angle 0, a full turn does run the routine.
TEST_P(FullTurn, NearestCopiesThePictureExactly) {
  const auto [width, height] = std::get<0>(GetParam());
  for (const std::int16_t angle : {360, -360}) {
    Bound bound(width, height, kernels());
    bound.engine.ASM_Rotate(angle, false);
    EXPECT_EQ(bound.work_copy(), bound.box.picture) << "angle " << angle;
  }
}

// Bilinear: fx - 1/2 is a tie on every column, rounding to the even neighbour; column 1
// and row 1 then lose their base pixel, and so do column W and row H when they are even.
TEST_P(FullTurn, SmoothFillsTheBordersWhoseBaseRoundsOut) {
  const auto [width, height] = std::get<0>(GetParam());
  for (const std::int16_t angle : {360, -360}) {
    Bound bound(width, height, kernels());
    bound.engine.ASM_Rotate(angle, true, true, 0x0000FF);
    for (int y = 1; y <= height; ++y) {
      for (int x = 1; x <= width; ++x) {
        // Width 8: column 1 gives 0.5, which rounds to 0 and is filled; column 8 gives 7.5, which
        // rounds to 8 and is filled too. Width 7: column 7 gives 6.5, which rounds to 6, so the
        // last column keeps its pixel.
        const bool filled = x == 1 || y == 1 || (x == width && width % 2 == 0) || (y == height && height % 2 == 0);
        // The colour argument has red in its low byte while rgb_at has it in the high one, so
        // 0x0000FF is read back as 0xFF0000.
        const std::uint32_t expected = filled ? 0xFF0000 : rgb_at(bound.box.picture, width, x, y);
        ASSERT_EQ(rgb_at(bound.work(), width, x, y), expected)
            << "angle " << angle << " at (" << x << ", " << y << ") of " << width << " x " << height;
      }
    }
  }
}

// The first four sizes pair odd and even sides in each way. In the last four every pixel lies on a
// filled border in the smooth test, so nothing of the picture is left there.
INSTANTIATE_TEST_SUITE_P(Sizes, FullTurn,
                         testing::Combine(testing::Values(Size{7, 5}, Size{8, 6}, Size{7, 6}, Size{8, 5}, Size{2, 2},
                                                          Size{1, 1}, Size{1, 9}, Size{9, 1}),
                                          testing::ValuesIn(effects::runnable_instruction_sets().begin(),
                                                            effects::runnable_instruction_sets().end())),
                         [](const auto& info) {
                           // GoogleTest needs unique names of letters, digits and underscores,
                           // hence "7x5_" and the set's name.
                           const Size size = std::get<0>(info.param);
                           return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
                                  effects::instruction_set_name(std::get<1>(info.param));
                         });

// A quarter turn clockwise: what was above the centre on the screen moves to its right.
TEST_P(RotateMember, QuarterTurnOfAHundredSquare) {
  Bound bound(100, 100, kernels());
  bound.engine.ASM_Rotate(90, false, true, 0);
  const auto& source = bound.box.picture;
  // One pixel by hand: the default centre is (50, 50) and y counts upwards, so the pixel 10 above
  // it, (50, 60), lands 10 to its right, at (60, 50).
  EXPECT_EQ(rgb_at(bound.work(), 100, 60, 50), rgb_at(source, 100, 50, 60));
  for (int y = 1; y <= 100; ++y) {
    for (int x = 1; x <= 100; ++x) {
      // Target (x, y) reads source (100 - y, x). Row 100 would need column 0, which does not
      // exist, so it takes the fill colour, and source column 100 shows up nowhere.
      const std::uint32_t expected = y == 100 ? 0u : rgb_at(source, 100, 100 - y, x);
      ASSERT_EQ(rgb_at(bound.work(), 100, x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

// Left-out centres are PixelWidth \ 2 and PixelHeight \ 2, whole-number halves, which
// on odd sides differ from the exact halves.
TEST_P(RotateMember, DefaultCentresAreWholeNumberHalvesOnOddSides) {
  // Each size needs an odd side: with both even, the whole and the exact halves are the same
  // centre and the EXPECT_NE below would fail.
  for (const Size size : {Size{7, 5}, Size{9, 4}, Size{6, 11}}) {
    for (const bool anti_alias : {false, true}) {
      Bound by_default(size.width, size.height, kernels());
      Bound whole(size.width, size.height, kernels());
      Bound exact(size.width, size.height, kernels());
      by_default.engine.ASM_Rotate(45, anti_alias, true, 0);
      // Integer division on purpose: 7 / 2 passes 3, where the next line's 7 / 2.0 passes 3.5.
      whole.engine.ASM_Rotate(45, anti_alias, true, 0, size.width / 2, size.height / 2);
      exact.engine.ASM_Rotate(45, anti_alias, true, 0, size.width / 2.0, size.height / 2.0);
      EXPECT_EQ(by_default.work_copy(), whole.work_copy()) << size.width << " x " << size.height << " aa " << anti_alias;
      EXPECT_NE(by_default.work_copy(), exact.work_copy()) << size.width << " x " << size.height << " aa " << anti_alias;
    }
  }
}

TEST_P(RotateMember, FillColourIsColorXOrTheBackground) {
  struct Case {
    std::int32_t colorX;
    std::uint32_t expected;  // as a colour number
  };
  // The -1 row relies on the fake box's background being 0x00C0D0E0. In the last row the top byte
  // 0x7F stays in EffectColor but does not reach the pixels.
  const Case cases[] = {{0, 0}, {-1, 0x00C0D0E0}, {0x123456, 0x123456}, {0x7F654321, 0x654321}};
  for (const auto& [colorX, expected] : cases) {
    for (const bool anti_alias : {false, true}) {
      Bound bound(20, 20, kernels());
      bound.engine.ASM_Rotate(45, anti_alias, true, colorX);
      EXPECT_EQ(bound.engine.params().EffectColor, colorX < 0 ? bound.box.background : std::uint32_t(colorX));
      // (1, 1) lies below the picture once turned by 45 degrees.
      EXPECT_EQ(hex(rgb_at(bound.work(), 20, 1, 1)), hex(colour_as_rgb(expected)))
          << "colorX " << colorX << " anti_alias " << anti_alias;
    }
  }
}

// Each call first renews the undo buffer from the work buffer and then turns that copy, so two
// calls add up. The expected bytes come from two separate engines, the second one starting from
// the first one's result.
TEST_P(RotateMember, TurnsFromTheUndoBufferStepByStep) {
  for (const bool anti_alias : {false, true}) {
    Bound bound(31, 24, kernels());
    const auto once = rotated(bound.box.picture, 31, 24, 45, anti_alias, kernels());
    const auto twice = rotated(once, 31, 24, 45, anti_alias, kernels());

    bound.engine.ASM_Rotate(45, anti_alias, false);
    bound.engine.ASM_Rotate(45, anti_alias, false);
    EXPECT_EQ(bound.work_copy(), twice) << "anti_alias " << anti_alias;
    EXPECT_EQ(std::vector(bound.undo().begin(), bound.undo().end()), once);
    // With the undo buffer as source, EffectOp is 0 for nearest and 1 for bilinear; 2 and 3 are
    // the same samplings from the initial buffer.
    EXPECT_EQ(bound.engine.params().EffectOp, anti_alias ? 1 : 0);

    bound.engine.UndoLast();
    EXPECT_EQ(bound.work_copy(), once);
    EXPECT_EQ(bound.box.draws.back(), once) << "UndoLast shows the 45-degree state";
  }
}

TEST_P(RotateMember, WithoutAutoDrawTheUndoBufferIsNotRenewed) {
  Bound bound(15, 12, kernels());
  bound.engine.AutoDraw(false);
  // Counted after AutoDraw(false), so that only draws made by the two rotations would be noticed.
  const auto draws = bound.box.draws.size();
  bound.engine.ASM_Rotate(45, false, false);
  bound.engine.ASM_Rotate(45, false, false);
  EXPECT_EQ(bound.work_copy(), rotated(bound.box.picture, 15, 12, 45, false, kernels())) << "repeated calls do not accumulate";
  EXPECT_EQ(bound.box.draws.size(), draws);
}

// The routine takes the angle plus 360, which has to fit 16 bits: 32407 + 360 is 32767 and passes,
// 32408 + 360 is 32768 and throws. 32407 is 90 full turns and 7 degrees, so the picture must
// change.
TEST_P(RotateMember, AngleOverflowsBeyond32767Minus360) {
  Bound bound(12, 10, kernels());
  bound.engine.ASM_Rotate(32767 - 360, true);
  EXPECT_NE(bound.work_copy(), bound.box.picture) << "the largest angle still turns the picture";

  // Gives the work buffer bytes other than the bound picture's, so the last check can tell a fresh
  // undo copy from the picture.
  bound.engine.ASM_Rotate(45, false);
  const auto after = bound.work_copy();
  const auto draws = bound.box.draws.size();
  EXPECT_THROW(bound.engine.ASM_Rotate(32767 - 359, false, false), std::overflow_error);
  EXPECT_EQ(bound.work_copy(), after) << "nothing rotated";
  EXPECT_EQ(bound.box.draws.size(), draws) << "nothing drawn";
  EXPECT_EQ(std::vector(bound.undo().begin(), bound.undo().end()), after) << "the undo copy came first";
}

TEST_P(RotateMember, CentresThatAreNotFiniteFillEveryPixel) {
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Centre {
    double x;
    double y;
  };
  // 1e300 and -1e300 are finite as doubles but lie beyond a float's range of about 3.4e38.
  const Centre centres[] = {{nan, 5}, {5, nan}, {infinity, 5}, {-infinity, 5}, {5, infinity}, {1e300, 5}, {5, -1e300}};
  for (const auto& [cx, cy] : centres) {
    // With an ordinary centre, nearest sampling at 360 and -360 copies the whole picture, so a
    // full fill at these angles is due to the centre alone.
    for (const std::int16_t angle : {45, 360, -360}) {
      for (const bool anti_alias : {false, true}) {
        Bound bound(11, 9, kernels());
        bound.engine.ASM_Rotate(angle, anti_alias, true, 0x0000FF, cx, cy);
        for (int y = 1; y <= 9; ++y) {
          for (int x = 1; x <= 11; ++x) {
            ASSERT_EQ(rgb_at(bound.work(), 11, x, y), 0xFF0000u) << "centre (" << cx << ", " << cy << ") angle "
                                                                 << angle << " aa " << anti_alias << " at " << x
                                                                 << ", " << y;
          }
        }
      }
    }
  }
}

TEST_P(RotateMember, EmptyPictureLeavesEverythingAlone) {
  // One side of 0 is enough to make the picture empty. The two calls cover both samplings, and
  // neither may throw or leave a message.
  for (const Size size : {Size{0, 5}, Size{5, 0}, Size{0, 0}}) {
    Bound bound(size.width, size.height, kernels());
    bound.engine.ASM_Rotate(45, true);
    bound.engine.ASM_Rotate(90, false, false);
    EXPECT_EQ(bound.engine.store().buffer_bytes(), 0u);
    EXPECT_TRUE(bound.program.messages.empty());
  }
}

// The routine itself: only bytes 0 to 2 of the destination are written, the source
// buffers never; an EffectOp outside 0 to 3 changes nothing.
TEST(RotationRoutine, WritesOnlyColourBytesOfTheWorkBuffer) {
  const int width = 13, height = 11;
  // Size of one of the three pictures lying back to back in the store. The work buffer is the
  // middle one: here bytes 572 to 1143.
  const std::size_t bytes = std::size_t{width} * height * 4;
  // -1 and 4 are the values just outside the handled range.
  for (int op = -1; op <= 4; ++op) {
    std::vector<std::uint8_t> store = random_picture(width, height * 3, 40 + op);
    const std::vector<std::uint8_t> before = store;
    effects::EffectParams params;
    params.PicWidth = width;
    params.PicHeight = height;
    params.PixelBase = store.data();
    params.EffectOp = op;
    params.EffectColor = 0x00FF00;
    // The routine expects 360 plus the angle, so this turns by 33 degrees.
    effects::rotation_routine(params, 6.5f, 4.25f, 360 + 33);

    const bool handled = op >= 0 && op <= 3;
    for (std::size_t i = 0; i < store.size(); ++i) {
      const bool in_work = i >= bytes && i < 2 * bytes;
      if (!handled || !in_work || i % 4 == 3) {
        ASSERT_EQ(store[i], before[i]) << "op " << op << " byte " << i;
      }
    }
    // Without this, a routine that wrote nothing at all would pass the loop above.
    if (handled) {
      EXPECT_NE(store, before) << "op " << op;
    }
  }
}

}  // namespace
}  // namespace effects_test
