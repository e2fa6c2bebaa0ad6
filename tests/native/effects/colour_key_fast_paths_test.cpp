// Every fast colour-key kernel set the processor supports, held byte for byte to the portable one
// over numbered random cases: sizes from 1 x 1 and 1 x N up, odd widths around the vector widths,
// every code from -1 to 10, amounts below 1, around the vector widths and beyond the picture. The
// routine works in place, so each run starts from the same random store, whose other buffers,
// fourth bytes and the guard bytes around it must come out as the portable run leaves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/routines/colour_key/colour_key.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::ColourKeyKernels;

struct Case {
  int width;
  int height;
  std::int32_t op;
  std::int32_t amount;
  std::uint32_t colour;
  float A;
  float B;
};

std::string describe(int number, const Case& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", code " + std::to_string(c.op) + ", amount " + std::to_string(c.amount);
}

Case make_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Case c{};
  c.width = random_side(random);
  c.height = pick(0, 7) == 0 ? 1 : random_side(random);
  // Mostly the lines and the dot grid, which have fast paths.
  c.op = pick(0, 3) == 0 ? pick(-1, 10) : pick(1, 3);
  switch (pick(0, 3)) {
    case 0:
      c.amount = pick(-2, 0);
      break;
    case 1:
      c.amount = pick(100, 32767);
      break;
    default:
      c.amount = pick(1, 17);
      break;  // either side of four and eight pixels a vector
  }
  c.colour = static_cast<std::uint32_t>(random());
  random_centre(random, c.width, c.height, c.A, c.B);
  return c;
}

// The whole store with its guard bytes, after the routine.
std::vector<std::uint8_t> run(const Case& c, const ColourKeyKernels& kernels, std::uint32_t seed) {
  std::vector<std::uint8_t> memory = between_guards(random_picture(c.width, 3 * c.height, seed));
  effects::EffectParams params;
  params.PicWidth = c.width;
  params.PicHeight = c.height;
  params.PixelBase = memory.data() + guard_bytes;
  params.EffectAmount = c.amount;
  params.EffectOp = c.op;
  params.EffectColor = c.colour;
  effects::colour_key_routine(params, c.A, c.B, kernels);
  return memory;
}

using FastColourKey = FastKernels<ColourKeyKernels>;

TEST_P(FastColourKey, GivesThePortableBytes) {
  for (int number = 1; number <= 3000; ++number) {
    const Case c = make_case(number);
    const auto expected = run(c, effects::portable_colour_key_kernels, number);
    const auto actual = run(c, *kernels_, number);
    ASSERT_NO_FATAL_FAILURE(expect_same_store(actual, expected, describe(number, c)));
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastColourKey, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
