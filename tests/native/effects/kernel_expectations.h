#pragma once
// What the fast-path tests expect to find, asked of the processor directly rather than
// through the engine's own detection: a kernel set this build holds and the processor
// reports must be offered, so a lost fast path fails its test instead of skipping it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "effects/portable/cpu_features.h"
#include "effects/portable/filter_kernels.h"
#include "effects/portable/magnify_kernels.h"
#include "effects/portable/palette_kernels.h"
#include "effects/portable/rotation_kernels.h"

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

// A routine family's table, through the lookups its header declares.
template <class Kernels>
struct KernelFamily {
  const Kernels& portable;
  const Kernels& (*fastest)(effects::InstructionSet up_to);
  std::span<const Kernels* const> (*supported)();
  const Kernels* (*find)(std::string_view name);
};

// Each family's header names its lookups after the family.
#define EFFECTS_KERNEL_FAMILY(family)                                                                        \
  {effects::portable_##family##_kernels, effects::family##_kernels, effects::supported_##family##_kernels, \
   effects::find_##family##_kernels}
inline constexpr KernelFamily<effects::FilterKernels> filter_family EFFECTS_KERNEL_FAMILY(filter);
inline constexpr KernelFamily<effects::MagnifyKernels> magnify_family EFFECTS_KERNEL_FAMILY(magnify);
inline constexpr KernelFamily<effects::PaletteKernels> palette_family EFFECTS_KERNEL_FAMILY(palette);
inline constexpr KernelFamily<effects::RotationKernels> rotation_family EFFECTS_KERNEL_FAMILY(rotation);
#undef EFFECTS_KERNEL_FAMILY

// The fixture of a family's fast-path test: the parameter names the kernel set, which
// SetUp finds, or fails or skips on as EXPECT_KERNELS_OR_SKIP says.
template <const auto& Family>
class FastKernels : public testing::TestWithParam<const char*> {
 protected:
  using Kernels = std::remove_cvref_t<decltype(Family.portable)>;
  void SetUp() override {
    kernels_ = Family.find(GetParam());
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
