// Every fast rotation pass the processor supports, held byte for byte to the portable
// one over numbered random cases: sizes from 1 x 1 up, odd and even, angles from -720 to
// 720, centres default, fractional, outside the picture and not finite, both samplings
// and both sources. The two runs write into destinations pre-filled with different
// bytes, so a pixel the fast pass forgets, or a fourth byte it touches, shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "effects/portable/routines/rotation/rotation.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"

namespace effects_test {
namespace {

// C is 360 + the angle: often a notable angle, else any from -720 to 720.
constexpr int angles[] = {0, 1, 37, 45, 89, 90, 180, 270, 360, -1, -90, -360, 720};

using FastRotation = FastKernels<effects::RotationKernels>;

std::vector<std::uint8_t> rotated_work(const CentredCase& c, const effects::RotationKernels& kernels,
                                       std::uint8_t prefill, std::uint32_t seed) {
  return centred_work<effects::RotationKernels>(effects::rotation_routine, c, kernels, prefill, seed);
}

TEST_P(FastRotation, GivesThePortableBytes) {
  expect_centred_portable_bytes({.last_op = 3, .notable_C = angles, .low_C = -720, .high_C = 720, .C_offset = 360},
                                effects::rotation_routine, effects::portable_rotation_kernels, *kernels_);
}

// Widths where the passes' runs of several vector groups per step start, end or leave
// single groups and columns over, within a tile of columns and across tiles.
TEST_P(FastRotation, GivesThePortableBytesWhereWideStepsMeetNarrowOnes) {
  static const int widths[] = {15, 16, 17, 23, 24, 25, 31, 32, 33, 40, 48, 56, 63, 65, 72, 96, 97, 127, 129, 160};
  const CentredCases cases{.last_op = 3, .notable_C = angles, .low_C = -720, .high_C = 720, .C_offset = 360};
  const auto make_case = [&](int number) {
    CentredCase c = random_centred_case(number, cases);
    c.width = widths[static_cast<std::size_t>(number) % std::size(widths)];
    std::mt19937 random(static_cast<std::uint32_t>(number));
    random_centre(random, c.width, c.height, c.A, c.B);
    return c;
  };
  expect_portable_bytes(170, make_case, describe_centred, rotated_work, effects::portable_rotation_kernels, *kernels_);
}

// The bilinear pass on strips two and three rows high, turned a little: only the lanes
// whose base pixel lies on the first row and just right of the edge are valid, so every
// step holds groups whose neighbours come from both ends of the row, from rows inside
// and outside, and groups with no valid lane beside ones with some.
TEST_P(FastRotation, GivesThePortableBytesOnStripsTurnedALittle) {
  static const int widths[] = {8, 9, 31, 32, 33, 64, 65, 95, 96, 130};
  static const std::int32_t turns[] = {359, 360, 361, 362, 540};
  const auto make_case = [&](int number) {
    const auto n = static_cast<std::size_t>(number);
    std::mt19937 random(static_cast<std::uint32_t>(number));
    CentredCase c{.width = widths[n % std::size(widths)], .height = 2 + number / 7 % 2, .A = 0, .B = 0,
                  .C = turns[n % std::size(turns)], .op = number % 2 == 0 ? 1 : 3, .colour = static_cast<std::uint32_t>(random())};
    random_centre(random, c.width, c.height, c.A, c.B);
    return c;
  };
  expect_portable_bytes(140, make_case, describe_centred, rotated_work, effects::portable_rotation_kernels, *kernels_);
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastRotation, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
