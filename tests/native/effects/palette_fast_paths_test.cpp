// Every fast palette kernel set the processor supports, held byte for byte to the
// portable one over numbered random cases: sizes from 1 x 1 and 1 x N up, odd and even
// pixel counts, every code from -1 to 21 with amounts anywhere in 32 bits; and the
// one-pixel codes over pixels at the edges of their comparisons. The routine
// works in place, so each run starts from the same random store, whose other buffers and
// the guard bytes around it must come out untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/routines/palette/palette.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::PaletteKernels;

struct Case {
  int width;
  int height;
  std::int32_t op;
  std::int32_t amount;
  std::uint32_t A;
};

std::string describe(int number, const Case& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", code " + std::to_string(c.op) + ", amount " + std::to_string(c.amount);
}

Case make_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  static const int sides[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 100};
  Case c{};
  c.width = pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 14)];
  c.height = pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 14)];
  // Mostly the codes with fast paths.
  static const int fast_codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  c.op = pick(0, 3) == 0 ? pick(-1, 21) : fast_codes[pick(0, 18)];
  switch (pick(0, 2)) {
    case 0: c.amount = pick(0, 255); break;
    case 1: c.amount = pick(-32768, 32767); break;
    default: c.amount = static_cast<std::int32_t>(random()); break;
  }
  c.A = static_cast<std::uint32_t>(random());
  return c;
}

// The whole store with its guard bytes, after the routine on `store`.
std::vector<std::uint8_t> run_on(const Case& c, const PaletteKernels& kernels, const std::vector<std::uint8_t>& store) {
  std::vector<std::uint8_t> memory = between_guards(store);
  effects::EffectParams params;
  params.PicWidth = c.width;
  params.PicHeight = c.height;
  params.PixelBase = memory.data() + guard_bytes;
  params.EffectAmount = c.amount;
  params.EffectOp = c.op;
  effects::palette_routine(params, c.A, kernels);
  return memory;
}

std::vector<std::uint8_t> run(const Case& c, const PaletteKernels& kernels, std::uint32_t seed) {
  return run_on(c, kernels, random_picture(c.width, 3 * c.height, seed));
}

// Blue, green and red in every combination of the bytes where a comparison of the
// one-pixel codes turns, then one pixel for every sum of greyscale's, 0 to 765; fourth
// bytes random.
std::vector<std::uint8_t> edge_pixels() {
  static const std::uint8_t edges[] = {0, 1, 23, 24, 25, 179, 180, 181, 247, 248, 249, 254, 255};
  std::mt19937 random(19);
  std::vector<std::uint8_t> pixels;
  const auto add = [&](int blue, int green, int red) {
    pixels.insert(pixels.end(), {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(random())});
  };
  for (int blue : edges) {
    for (int green : edges) {
      for (int red : edges) add(blue, green, red);
    }
  }
  for (int sum = 0; sum <= 765; ++sum) add(std::min(sum, 255), std::clamp(sum - 255, 0, 255), std::max(sum - 510, 0));
  return pixels;
}

using FastPalette = FastKernels<effects::PaletteKernels>;

TEST_P(FastPalette, GivesThePortableBytes) {
  for (int number = 1; number <= 3000; ++number) {
    const Case c = make_case(number);
    const auto expected = run(c, effects::portable_palette_kernels, number);
    const auto actual = run(c, *kernels_, number);
    ASSERT_NO_FATAL_FAILURE(expect_same_store(actual, expected, describe(number, c)));
  }
}

TEST_P(FastPalette, OnePixelCodesAtTheirEdges) {
  const std::vector<std::uint8_t> edges = edge_pixels();
  // Random pixels ahead of the edge pixels move each of them through every lane of a
  // vector and leave tails of every length.
  for (int ahead = 0; ahead <= 8; ++ahead) {
    for (int op = 12; op <= 19; ++op) {
      const Case c{ahead + static_cast<int>(edges.size() / 4), 1, op, 0, 0};
      std::vector<std::uint8_t> store = random_picture(c.width, 3, static_cast<std::uint32_t>(100 + ahead));
      std::copy(edges.begin(), edges.end(), store.begin() + 4 * (c.width + ahead));
      const auto expected = run_on(c, effects::portable_palette_kernels, store);
      const auto actual = run_on(c, *kernels_, store);
      ASSERT_NO_FATAL_FAILURE(expect_same_store(
          actual, expected, "code " + std::to_string(op) + ", " + std::to_string(ahead) + " pixels ahead"));
    }
  }
}

// What the portable routine itself may touch: the work buffer only, never the last
// pixel of an odd count in the two-pixel codes.
TEST(PaletteRoutine, TouchesOnlyTheWorkBuffer) {
  for (int number = 1; number <= 400; ++number) {
    const Case c = make_case(number);
    const auto before = run(Case{c.width, c.height, 1000, 0, 0}, effects::portable_palette_kernels, number);
    const auto after = run(c, effects::portable_palette_kernels, number);
    const std::size_t buffer = std::size_t{4} * c.width * c.height;
    const std::size_t work_first = guard_bytes + buffer;
    const bool two_pixel = (c.op >= 0 && c.op <= 9) || c.op == 11;
    const std::size_t work_end = work_first + (two_pixel ? buffer / 8 * 8 : buffer);
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i < work_first || i >= work_end) {
        ASSERT_EQ(after[i], before[i]) << describe(number, c) << ": byte " << i << " outside the work buffer's reach";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastPalette, testing::Values("mmx", "sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
