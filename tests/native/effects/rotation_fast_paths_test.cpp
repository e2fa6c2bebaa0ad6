// Every fast rotation pass the processor supports, held byte for byte to the portable
// one over numbered random cases: sizes from 1 x 1 up, odd and even, angles from -720 to
// 720, centres default, fractional, outside the picture and not finite, both samplings
// and both sources. The two runs write into destinations pre-filled with different
// bytes, so a pixel the fast pass forgets, or a fourth byte it touches, shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/rotation.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::RotationKernels;

struct Case {
  int width;
  int height;
  float A;
  float B;
  std::int32_t C;
  int op;
  std::uint32_t colour;
};

std::string describe(int number, const Case& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", C " + std::to_string(c.C) + ", A " + std::to_string(c.A) + ", B " + std::to_string(c.B) + ", op " +
         std::to_string(c.op);
}

Case make_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Case c{};
  c.width = random_side(random);
  c.height = random_side(random);
  static const int angles[] = {0, 1, 37, 45, 89, 90, 180, 270, 360, -1, -90, -360, 720};
  c.C = 360 + (pick(0, 1) == 0 ? angles[pick(0, 12)] : pick(-720, 720));
  random_centre(random, c.width, c.height, c.A, c.B);
  c.op = pick(0, 3);
  c.colour = static_cast<std::uint32_t>(random());
  return c;
}

std::vector<std::uint8_t> run(const Case& c, const RotationKernels& kernels, std::uint8_t prefill, std::uint32_t seed) {
  return work_after(c.width, c.height, c.op, c.colour, prefill, seed, [&](const effects::EffectParams& params) {
    effects::rotation_routine(params, c.A, c.B, c.C, kernels);
  });
}

constexpr KernelFamily<RotationKernels> rotation_family{effects::portable_rotation_kernels, effects::rotation_kernels,
                                                        effects::supported_rotation_kernels,
                                                        effects::find_rotation_kernels};

using FastRotation = FastKernels<rotation_family>;

TEST_P(FastRotation, GivesThePortableBytes) {
  expect_portable_bytes(1500, make_case, describe, run, effects::portable_rotation_kernels, *kernels_);
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastRotation, testing::Values("sse2", "avx2"), kernel_set_param_name);

TEST(RotationKernelTable, StartsWithThePortablePassesAndUsesTheLastSupported) {
  expect_table_order(rotation_family);
  EXPECT_EQ(&effects::rotation_kernels(effects::InstructionSet::mmx), &effects::portable_rotation_kernels)
      << "no MMX rotation: the set below it";
}

}  // namespace
}  // namespace effects_test
