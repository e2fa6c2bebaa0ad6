// Every fast palette kernel set the processor supports, held byte for byte to the
// portable one over numbered random cases: sizes from 1 x 1 and 1 x N up, odd and even
// pixel counts, every code from -1 to 21 with amounts anywhere in 32 bits. The routine
// works in place, so each run starts from the same random store, whose other buffers and
// the guard bytes around it must come out untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/routines/palette/palette.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::PaletteKernels;

constexpr std::size_t guard_bytes = 64;
constexpr std::uint8_t guard = 0xC5;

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
  // Mostly the two-pixel codes, which have fast paths.
  static const int two_pixel_codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
  c.op = pick(0, 3) == 0 ? pick(-1, 21) : two_pixel_codes[pick(0, 10)];
  switch (pick(0, 2)) {
    case 0: c.amount = pick(0, 255); break;
    case 1: c.amount = pick(-32768, 32767); break;
    default: c.amount = static_cast<std::int32_t>(random()); break;
  }
  c.A = static_cast<std::uint32_t>(random());
  return c;
}

// The whole store with its guard bytes, after the routine.
std::vector<std::uint8_t> run(const Case& c, const PaletteKernels& kernels, std::uint32_t seed) {
  std::vector<std::uint8_t> memory(guard_bytes, guard);
  const auto store = random_picture(c.width, 3 * c.height, seed);
  memory.insert(memory.end(), store.begin(), store.end());
  memory.insert(memory.end(), guard_bytes, guard);
  effects::EffectParams params;
  params.PicWidth = c.width;
  params.PicHeight = c.height;
  params.PixelBase = memory.data() + guard_bytes;
  params.EffectAmount = c.amount;
  params.EffectOp = c.op;
  effects::palette_routine(params, c.A, kernels);
  return memory;
}

using FastPalette = FastKernels<effects::PaletteKernels>;

TEST_P(FastPalette, GivesThePortableBytes) {
  for (int number = 1; number <= 3000; ++number) {
    const Case c = make_case(number);
    const auto expected = run(c, effects::portable_palette_kernels, number);
    const auto actual = run(c, *kernels_, number);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(actual[i], expected[i]) << describe(number, c) << ": byte " << i << " of the store with guards";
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
