// Every fast Swirl pass the processor supports, held byte for byte to the portable one
// through the pixel-effects routine over numbered random cases: sizes from 1 x 1 up, odd
// and even, strips one or two pixels across (which the fast passes hand to the portable
// one) and pictures up to 600 pixels a side, every amount the member can pass, any
// colour. The swirl turns about the picture's own middle, (W \ 2, H \ 2), so the sizes
// are what moves the centre: on a pixel or between pixels, near an edge or in the middle
// of a wide picture. The two runs write into work buffers pre-filled with different
// bytes, so a pixel the fast pass forgets, or a fourth byte it touches, shows; and, in a
// second pair of runs, into the same noise, so a fourth byte kept from a pixel other than
// its own shows too (the fast passes read the destination before writing it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::FilterKernels;

struct Case {
  int width;
  int height;
  std::int16_t amount;
  std::uint32_t colour;
};

std::string describe(int number, const Case& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", amount " + std::to_string(c.amount);
}

// The amounts with a turn of their own, every other one turning by the full circle.
constexpr std::int16_t notable_amounts[] = {1, 2, 4, 0, 3, -1, -4, 8, 32767, -32768};

Case make_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Case c{};
  if (number % 100 == 0) {  // now and then a picture of many registers a row
    c.width = pick(100, 600);
    c.height = pick(100, 600);
  } else {
    c.width = random_side(random);
    c.height = random_side(random);
  }
  c.amount = pick(0, 1) == 0 ? notable_amounts[pick(0, 9)] : static_cast<std::int16_t>(pick(-32768, 32767));
  c.colour = static_cast<std::uint32_t>(random());
  return c;
}

std::vector<std::uint8_t> run(const Case& c, const FilterKernels& kernels, std::uint8_t prefill, std::uint32_t seed) {
  return work_after(c.width, c.height, 5, c.colour, prefill, seed, [&](effects::EffectParams& params) {
    params.EffectAmount = c.amount;
    effects::pixel_effects_routine(params, {}, kernels);
  });
}

// The work buffer after the routine where it starts as noise of its own seed.
std::vector<std::uint8_t> run_on_noise(const Case& c, const FilterKernels& kernels, std::uint32_t seed) {
  return work_after(c.width, c.height, 5, c.colour, 0, seed, [&](effects::EffectParams& params) {
    const std::vector<std::uint8_t> noise = random_picture(c.width, c.height, ~seed);
    std::copy(noise.begin(), noise.end(), params.PixelBase + noise.size());
    params.EffectAmount = c.amount;
    effects::pixel_effects_routine(params, {}, kernels);
  });
}

using FastSwirl = FastKernels<effects::FilterKernels>;

TEST_P(FastSwirl, GivesThePortableBytes) {
  expect_portable_bytes(1500, make_case, describe, run, effects::portable_filter_kernels, *kernels_);
}

TEST_P(FastSwirl, KeepsEveryPixelsOwnFourthByte) {
  for (int number = 1; number <= 500; ++number) {
    const Case c = make_case(number);
    const auto seed = static_cast<std::uint32_t>(number);
    const std::vector<std::uint8_t> expected = run_on_noise(c, effects::portable_filter_kernels, seed);
    const std::vector<std::uint8_t> actual = run_on_noise(c, *kernels_, seed);
    const auto first = std::mismatch(expected.begin(), expected.end(), actual.begin()).first;
    ASSERT_TRUE(first == expected.end()) << describe(number, c) << ": byte " << (first - expected.begin()) << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastSwirl, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
