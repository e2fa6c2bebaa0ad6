// Every fast colour-key kernel set the processor supports, held byte for byte to the portable one
// over numbered random cases: sizes from 1 x 1 and 1 x N up, odd widths around the vector widths,
// every code from -1 to 10, amounts below 1, around the vector widths and beyond the picture,
// pictures that start between pixel boundaries, and the trails on pictures dense with key pixels. The
// routine works in place, so each run starts from the same random store, whose other buffers,
// fourth bytes and the guard bytes around it must come out as the portable run leaves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/engine/pixel_layout.h"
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
  int key_share = 0;  // one work pixel in this many holds the key colour; 0: none planted
  int base_shift = 0;  // bytes from the guard to the store, so that pixels may start anywhere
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
  c.base_shift = pick(0, 7) == 0 ? pick(1, 3) : 0;
  return c;
}

// The trails, on pictures dense with key pixels, with weights that keep, halve, reach, pass 0 and
// 1 or are not finite. A weight of 0 paints the key colour, so a trail running ahead of the scan
// (up and right) makes new key pixels, and the order of tests and blends shows.
Case make_trail_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Case c{};
  c.width = pick(0, 5) == 0 ? 1 : random_side(random);
  c.height = pick(0, 5) == 0 ? 1 : random_side(random);
  c.op = pick(5, 8);
  c.amount = pick(0, 9) == 0 ? pick(-1, 200) : pick(0, 12);
  // Mostly a key some pixel can hold; sometimes a number above three bytes, which none can.
  c.colour = static_cast<std::uint32_t>(random()) & (pick(0, 7) == 0 ? 0xFFFFFFFFu : 0xFFFFFFu);
  static const float weights[][2] = {{0.9f, 0.1f}, {0, 0},    {1, 0},     {0.5f, -0.25f}, {2, 0.3f},
                                     {-1, 0.5f},   {1e30f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0.1f},
                                     {0.3f, std::numeric_limits<float>::infinity()}};
  const int w = pick(0, 9);
  c.A = w < 9 ? weights[w][0] : static_cast<float>(std::uniform_real_distribution<double>(-2, 2)(random));
  c.B = w < 9 ? weights[w][1] : static_cast<float>(std::uniform_real_distribution<double>(-0.5, 0.5)(random));
  c.key_share = pick(1, 12);
  c.base_shift = pick(0, 7) == 0 ? pick(1, 3) : 0;
  return c;
}

// Key pixels planted in the work buffer of `store`, one in `share` on average.
void plant_keys(std::vector<std::uint8_t>& store, const Case& c, std::uint32_t seed) {
  const std::uint32_t key = effects::colour_as_pixel_bytes(c.colour);
  std::mt19937 random(seed);
  const std::size_t work = static_cast<std::size_t>(c.width) * 4 * static_cast<std::size_t>(c.height);
  for (std::size_t at = work; at < 2 * work; at += 4) {
    if (random() % static_cast<unsigned>(c.key_share) == 0) effects::write_colour(store.data() + at, key);
  }
}

// The whole store with its guard bytes, after the routine.
std::vector<std::uint8_t> run(const Case& c, const ColourKeyKernels& kernels, std::uint32_t seed) {
  std::vector<std::uint8_t> store = random_picture(c.width, 3 * c.height, seed);
  if (c.key_share > 0) plant_keys(store, c, seed);
  store.insert(store.begin(), static_cast<std::size_t>(c.base_shift), guard);
  std::vector<std::uint8_t> memory = between_guards(store);
  effects::EffectParams params;
  params.PicWidth = c.width;
  params.PicHeight = c.height;
  params.PixelBase = memory.data() + guard_bytes + c.base_shift;
  params.EffectAmount = c.amount;
  params.EffectOp = c.op;
  params.EffectColor = c.colour;
  effects::colour_key_routine(params, c.A, c.B, kernels);
  return memory;
}

using FastColourKey = FastKernels<ColourKeyKernels>;

void expect_portable_bytes(int number, const Case& c, const ColourKeyKernels& kernels) {
  const auto expected = run(c, effects::portable_colour_key_kernels, number);
  const auto actual = run(c, kernels, number);
  ASSERT_NO_FATAL_FAILURE(expect_same_store(actual, expected, describe(number, c)));
}

TEST_P(FastColourKey, GivesThePortableBytes) {
  for (int number = 1; number <= 3000; ++number) {
    ASSERT_NO_FATAL_FAILURE(expect_portable_bytes(number, make_case(number), *kernels_));
  }
}

// Under Wine the portable trails of long reach are slow enough that a fifth of the cases keeps the
// Windows runs quick.
#ifdef _WIN32
constexpr int kTrailCases = 600;
#else
constexpr int kTrailCases = 3000;
#endif

TEST_P(FastColourKey, TrailsGiveThePortableBytes) {
  for (int number = 1; number <= kTrailCases; ++number) {
    ASSERT_NO_FATAL_FAILURE(expect_portable_bytes(number, make_trail_case(number), *kernels_)) << "trail";
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastColourKey, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
