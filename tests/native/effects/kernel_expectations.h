#pragma once
// What the fast-path tests expect to find, asked of the processor directly rather than
// through the engine's own detection: a kernel set this build holds and the processor
// reports must be offered, so a lost fast path fails its test instead of skipping it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/magnify/magnify_kernels.h"
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/rotation/rotation_kernels.h"
#include "effects/portable/simd/cpu_features.h"

namespace effects_test {

inline bool processor_reports(std::string_view set) {
#if defined(__i386__) || defined(__x86_64__)
  __builtin_cpu_init();
#if VORTELO_EFFECTS_MMX
  if (set == "mmx") return __builtin_cpu_supports("mmx");
#endif
#if VORTELO_EFFECTS_SSE2
  if (set == "sse2") return __builtin_cpu_supports("sse2");
#endif
#if VORTELO_EFFECTS_AVX2
  if (set == "avx2") return __builtin_cpu_supports("avx2");
#endif
#endif
  return set == "portable";
}

// For a family's SetUp: fails when the set should be there and is not, skips when this
// build or processor lacks it.
#define EXPECT_KERNELS_OR_SKIP(found, set)                                                             \
  do {                                                                                                 \
    if (!(found)) {                                                                                    \
      if (::effects_test::processor_reports(set)) {                                                    \
        FAIL() << "the processor reports " << (set) << " and this build has its kernels, "           \
               << "but they are not offered";                                                          \
      }                                                                                                \
      GTEST_SKIP() << (set) << " is not in this build or not supported by this processor";           \
    }                                                                                                  \
  } while (false)

// The fixture of a family's fast-path test: the parameter names the kernel set, which
// SetUp finds in the family's table, or fails or skips on as EXPECT_KERNELS_OR_SKIP says.
template <class Kernels>
class FastKernels : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    kernels_ = effects::kernel_table<Kernels>().find(GetParam());
    EXPECT_KERNELS_OR_SKIP(kernels_, GetParam());
  }
  const Kernels* kernels_ = nullptr;
};

// A kernel set's name as a test parameter's name.
inline std::string kernel_set_param_name(const testing::TestParamInfo<const char*>& info) { return info.param; }

// Every instruction set the engine may run here, named for test parameters.
inline std::string instruction_set_param_name(const testing::TestParamInfo<effects::InstructionSet>& info) {
  return effects::instruction_set_name(info.param);
}

}  // namespace effects_test
