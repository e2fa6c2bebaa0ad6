// Every fast colour-key kernel set the processor supports, held byte for byte to the portable one
// over numbered random cases: sizes from 1 x 1 and 1 x N up, odd widths around the vector widths,
// every code from -1 to 10, amounts below 1, around the vector widths and beyond the picture,
// pictures that start between pixel boundaries, and the trails on pictures dense with key pixels. The
// routine works in place, so each run starts from the same random store, whose other buffers,
// fourth bytes and the guard bytes around it must come out as the portable run leaves them.
// KeyGlow and RingBurst have cases of their own, with key pixels planted in the work buffer.
#include <gtest/gtest.h>

#include <cstddef>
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
  int key_in = 0;      // about one pixel in key_in of the work buffer holds the key; 0 none
  int near_in = 0;     // and one in near_in is one step off it in one channel
  int base_shift = 0;  // bytes from the guard to the store, so that pixels may start anywhere
};

std::string describe(int number, const Case& c) {
  std::string text = "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " +
                     std::to_string(c.height) + ", code " + std::to_string(c.op) + ", amount " + std::to_string(c.amount);
  if (c.key_in > 0) text += ", keys 1 in " + std::to_string(c.key_in);
  if (c.near_in > 0) text += ", near keys 1 in " + std::to_string(c.near_in);
  return text;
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

// Sides for the glow and burst cases: 1 x 1, 1 x N and odd sides, small enough for dense keys.
int glow_burst_side(std::mt19937& random) {
  const int side = random_side(random);
  return side > 40 ? side / 2 + 1 : side;
}

// KeyGlow (4) or RingBurst (9) on a work buffer with keys dense or sparse, and pixels one
// step off the key, which a glow may blend onto it: the passes must test them in the
// portable order. Reaches from 1 up to beyond the picture, weights as the member passes
// them or any float, centres as random_centre gives them.
Case make_glow_burst_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Case c{};
  c.width = glow_burst_side(random);
  c.height = pick(0, 7) == 0 ? 1 : glow_burst_side(random);
  const bool glow = pick(0, 1) == 0;
  c.op = glow ? 4 : 9;
  switch (pick(0, 7)) {
    case 0:
      c.amount = pick(-2, 0);
      break;
    case 1:
      c.amount = pick(18, 32767);  // a reach of 10 or more, or rings beyond any picture here
      break;
    default:
      c.amount = glow ? pick(0, 17) : pick(1, 3);
      break;
  }
  c.colour = static_cast<std::uint32_t>(random()) & (pick(0, 7) == 0 ? 0xFFFFFFFFu : 0x00FFFFFFu);
  if (glow) {
    c.A = 0.9f;
    c.B = 0.1f;
    if (pick(0, 3) == 0) {
      const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.0f,
                           std::numeric_limits<float>::max(), 0.5f, 1.5f, -0.25f};
      c.A = pick(0, 1) ? odd[pick(0, 6)] : std::uniform_real_distribution<float>(-1, 2)(random);
      c.B = pick(0, 1) ? odd[pick(0, 6)] : std::uniform_real_distribution<float>(-1, 1)(random);
    }
  } else {
    random_centre(random, c.width, c.height, c.A, c.B);
  }
  const int densities[] = {0, 1, 2, 3, 7, 50, 400};
  c.key_in = densities[pick(0, 6)];
  c.near_in = pick(0, 1) ? densities[pick(0, 6)] : 0;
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
  c.key_in = pick(1, 12);
  c.base_shift = pick(0, 7) == 0 ? pick(1, 3) : 0;
  return c;
}

// The key and the pixels one step off it, planted in the work buffer as `c` says.
void plant_keys(const Case& c, std::uint8_t* work, std::uint32_t seed) {
  std::mt19937 random(seed);
  const std::uint32_t key_bytes = effects::colour_as_pixel_bytes(c.colour);
  const std::size_t pixels = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
  for (std::size_t i = 0; i < pixels; ++i) {
    std::uint8_t* pixel = work + 4 * i;
    const bool key = c.key_in > 0 && random() % static_cast<unsigned>(c.key_in) == 0;
    const bool near = !key && c.near_in > 0 && random() % static_cast<unsigned>(c.near_in) == 0;
    if (!key && !near) continue;
    for (int b = 0; b < 3; ++b) pixel[b] = static_cast<std::uint8_t>(key_bytes >> (8 * b));
    if (near) {
      std::uint8_t& channel = pixel[random() % 3];
      channel = static_cast<std::uint8_t>(channel + (random() % 2 ? 1 : -1));
    }
  }
}

// The whole store with its guard bytes, after the routine.
std::vector<std::uint8_t> run(const Case& c, const ColourKeyKernels& kernels, std::uint32_t seed) {
  std::vector<std::uint8_t> store = random_picture(c.width, 3 * c.height, seed);
  const std::size_t buffer_bytes = 4 * static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
  plant_keys(c, store.data() + buffer_bytes, seed);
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
constexpr int trail_cases = cases_here(3000, 600);

TEST_P(FastColourKey, TrailsGiveThePortableBytes) {
  for (int number = 1; number <= trail_cases; ++number) {
    ASSERT_NO_FATAL_FAILURE(expect_portable_bytes(number, make_trail_case(number), *kernels_)) << "trail";
  }
}

// Under Wine the same cases run far slower; a tenth of them still draws every kind.
constexpr int glow_burst_cases = cases_here(3000, 300);

TEST_P(FastColourKey, GlowAndBurstGiveThePortableBytes) {
  for (int number = 1; number <= glow_burst_cases; ++number) {
    ASSERT_NO_FATAL_FAILURE(expect_portable_bytes(number, make_glow_burst_case(number), *kernels_));
  }
}

// Glow weights that put the blends of level 255 about 2^31 - 1, the conversion's largest
// answer: just below it for every colour byte, above it for a byte of 0 alone, and above it for
// every byte up to 127; reaches 2 to 8, with B 0 so that every ring has the weight A.
TEST_P(FastColourKey, GlowBlendsAboutTheConversionLimit) {
  const float weights[] = {8421504.0f, 8421505.0f, 16843008.0f};
  const std::uint32_t colours[] = {0x00FF7F00, 0x00C08080, 0x00017FFE};
  const int amounts[] = {2, 4, 6, 9, 11, 13, 15};
  int number = 0;
  for (const float weight : weights) {
    for (const std::uint32_t colour : colours) {
      for (const int amount : amounts) {
        const Case c{37, 23, 4, amount, colour, weight, 0.0f, 20};
        ASSERT_NO_FATAL_FAILURE(expect_portable_bytes(++number, c, *kernels_));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastColourKey, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
