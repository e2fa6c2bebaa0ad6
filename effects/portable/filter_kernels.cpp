// The filter kernel table. Built without SIMD flags: it only compares and copies
// pointers, and offers a SIMD set only when the processor can run it.
#include "effects/portable/filter_kernels.h"
#include "effects/portable/filter_kernels_x86.h"
#include "effects/portable/kernel_table.h"

namespace effects {

namespace {

using FilterTable = KernelTable<FilterKernels, 3>;

const FilterTable& table() {
  static const FilterTable built{
      &portable_filter_kernels,
#if VORTELO_EFFECTS_SSE2
      &sse2_filter_kernels,
#endif
#if VORTELO_EFFECTS_AVX2
      &avx2_filter_kernels,
#endif
  };
  return built;
}

}  // namespace

const FilterKernels& filter_kernels(InstructionSet up_to) { return table().fastest(up_to); }

std::span<const FilterKernels* const> supported_filter_kernels() { return table().runnable(); }

const FilterKernels* find_filter_kernels(std::string_view name) { return table().find(name); }

}  // namespace effects
