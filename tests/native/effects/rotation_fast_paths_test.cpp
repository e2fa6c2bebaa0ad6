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
  const auto real = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  static const int sides[] = {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 31, 33, 64, 100};
  Case c{};
  c.width = pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 13)];
  c.height = pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 13)];
  static const int angles[] = {0, 1, 37, 45, 89, 90, 180, 270, 360, -1, -90, -360, 720};
  c.C = 360 + (pick(0, 1) == 0 ? angles[pick(0, 12)] : pick(-720, 720));
  switch (pick(0, 5)) {
    case 0:  // the member's defaults
      c.A = static_cast<float>(c.width / 2);
      c.B = static_cast<float>(c.height / 2);
      break;
    case 1:
      c.A = static_cast<float>(real(0, c.width + 1));
      c.B = static_cast<float>(real(0, c.height + 1));
      break;
    case 2:  // outside the picture
      c.A = static_cast<float>(real(-3.0 * c.width, 4.0 * c.width));
      c.B = static_cast<float>(real(-3.0 * c.height, 4.0 * c.height));
      break;
    case 3:
      c.A = static_cast<float>(pick(-2, c.width + 2)) + 0.5f;
      c.B = static_cast<float>(pick(-2, c.height + 2)) + 0.5f;
      break;
    case 4: {
      const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), 1e30f, -1e30f, std::numeric_limits<float>::max(),
                           3e9f};
      c.A = pick(0, 1) ? odd[pick(0, 6)] : static_cast<float>(c.width / 2);
      c.B = pick(0, 1) ? odd[pick(0, 6)] : static_cast<float>(c.height / 2);
      break;
    }
    default:
      c.A = static_cast<float>(pick(1, c.width));
      c.B = static_cast<float>(pick(0, c.height));
      break;
  }
  c.op = pick(0, 3);
  c.colour = static_cast<std::uint32_t>(random());
  return c;
}

// The destination after the routine, from a store whose work buffer starts as `prefill`.
std::vector<std::uint8_t> run(const Case& c, const RotationKernels& kernels, std::uint8_t prefill, std::uint32_t seed) {
  const std::size_t bytes = std::size_t{4} * c.width * c.height;
  std::vector<std::uint8_t> store = random_picture(c.width, 3 * c.height, seed);
  std::fill(store.begin() + bytes, store.begin() + 2 * bytes, prefill);
  effects::EffectParams params;
  params.PicWidth = c.width;
  params.PicHeight = c.height;
  params.PixelBase = store.data();
  params.EffectOp = c.op;
  params.EffectColor = c.colour;
  effects::rotation_routine(params, c.A, c.B, c.C, kernels);
  return {store.begin() + bytes, store.begin() + 2 * bytes};
}

class FastRotation : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    kernels_ = effects::find_rotation_kernels(GetParam());
    EXPECT_KERNELS_OR_SKIP(kernels_, GetParam());
  }
  const RotationKernels* kernels_ = nullptr;
};

TEST_P(FastRotation, GivesThePortableBytes) {
  for (int number = 1; number <= 1500; ++number) {
    const Case c = make_case(number);
    const auto expected = run(c, effects::portable_rotation_kernels, 0x5A, number);
    const auto actual = run(c, *kernels_, 0xA5, number);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (i % 4 == 3) {
        ASSERT_EQ(actual[i], 0xA5) << describe(number, c) << ": fourth byte of pixel " << i / 4 << " written";
      } else {
        ASSERT_EQ(actual[i], expected[i]) << describe(number, c) << ": pixel " << i / 4 << " (x " << i / 4 % c.width + 1
                                          << ", y " << i / 4 / c.width + 1 << ") byte " << i % 4;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastRotation, testing::Values("sse2", "avx2"),
                         [](const auto& info) { return std::string(info.param); });

TEST(RotationKernelTable, StartsWithThePortablePassesAndUsesTheLastSupported) {
  const auto supported = effects::supported_rotation_kernels();
  ASSERT_FALSE(supported.empty());
  EXPECT_EQ(supported.front()->set, effects::InstructionSet::portable);
  EXPECT_EQ(&effects::rotation_kernels(), supported.back());
  EXPECT_EQ(&effects::rotation_kernels(effects::InstructionSet::portable), &effects::portable_rotation_kernels);
  EXPECT_EQ(&effects::rotation_kernels(effects::InstructionSet::mmx), &effects::portable_rotation_kernels)
      << "no MMX rotation: the set below it";
  EXPECT_EQ(effects::find_rotation_kernels("no such kernels"), nullptr);
}

}  // namespace
}  // namespace effects_test
