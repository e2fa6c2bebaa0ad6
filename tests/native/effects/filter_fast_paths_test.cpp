// Every fast filter kernel set the processor supports, held byte for byte to the
// portable one through the pixel-effects routine (Edges, Relief, Emboss) over numbered
// random cases: sizes from 1 x 1 up, odd and even, any colour, pictures of random bytes
// and of extremes (0 and 255 only), where the clamps and Emboss's colour cases show.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"

namespace effects_test {
namespace {

using effects::FilterKernels;

struct Case {
  int width;
  int height;
  int op;
  std::uint32_t colour;
  bool extremes;
};

std::string describe(int number, const Case& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", op " + std::to_string(c.op) + (c.extremes ? ", extremes" : "");
}

Case make_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  static const int ops[] = {1, 2, 4};
  Case c{};
  c.width = random_side(random);
  c.height = random_side(random);
  c.op = ops[random() % 3];
  c.colour = static_cast<std::uint32_t>(random());
  c.extremes = random() % 2 == 0;
  return c;
}

// The filters leave the outermost rows and columns alone, so both runs start with the
// same colour bytes there; only the fourth bytes keep the runs' own pre-fill.
std::vector<std::uint8_t> run(const Case& c, const FilterKernels& kernels, std::uint8_t prefill, std::uint32_t seed) {
  return work_after(c.width, c.height, c.op, c.colour, prefill, seed, [&](const effects::EffectParams& params) {
    const std::size_t bytes = std::size_t{4} * c.width * c.height;
    std::uint8_t* work = params.PixelBase + bytes;
    for (std::size_t i = 0; i < bytes; ++i) {
      if (i % 4 != 3) work[i] = 0x3C;
    }
    if (c.extremes) {
      std::uint8_t* undo = params.PixelBase + 2 * bytes;
      for (std::size_t i = 0; i < bytes; ++i) undo[i] = undo[i] & 1 ? 255 : 0;
    }
    effects::pixel_effects_routine(params, {}, kernels);
  });
}

using FastFilter = FastKernels<effects::FilterKernels>;

TEST_P(FastFilter, GivesThePortableBytes) {
  expect_portable_bytes(1500, make_case, describe, run, effects::portable_filter_kernels, *kernels_);
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastFilter, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
