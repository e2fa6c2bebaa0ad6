// Every fast magnify pass the processor supports, held byte for byte to the portable
// one over numbered random cases: sizes from 1 x 1 up, odd and even, factors from
// shrinking to enlarging, negative and 0 tenths included, centres default, fractional,
// outside the picture and not finite, both samplings. The two runs write into
// destinations pre-filled with different bytes, so a pixel the fast pass forgets, or a
// fourth byte it touches, shows.
#include <gtest/gtest.h>

#include <random>

#include "effects/portable/routines/magnify/magnify.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"

namespace effects_test {
namespace {

// C is the factor in tenths: often a notable one, else any from -60 to 60.
constexpr int tenths[] = {10, 20, 5, 12, 18, 15, 1, 0, -10, 100, 7, 3};

using FastMagnify = FastKernels<effects::MagnifyKernels>;

TEST_P(FastMagnify, GivesThePortableBytes) {
  expect_centred_portable_bytes({.last_op = 1, .notable_C = tenths, .low_C = -60, .high_C = 60},
                                effects::magnify_routine, effects::portable_magnify_kernels, *kernels_);
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastMagnify, testing::Values("sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
