// The magnify kernel table. Built without SIMD flags: it only compares and copies
// pointers, and offers a SIMD set only when the processor can run it.
#include "effects/portable/kernel_table.h"
#include "effects/portable/magnify_kernels.h"
#include "effects/portable/magnify_kernels_x86.h"

namespace effects {

namespace {

using MagnifyTable = KernelTable<MagnifyKernels, 3>;

const MagnifyTable& table() {
  static const MagnifyTable built{
      &portable_magnify_kernels,
#if VORTELO_EFFECTS_SSE2
      &sse2_magnify_kernels,
#endif
#if VORTELO_EFFECTS_AVX2
      &avx2_magnify_kernels,
#endif
  };
  return built;
}

}  // namespace

const MagnifyKernels& magnify_kernels(InstructionSet up_to) { return table().fastest(up_to); }

std::span<const MagnifyKernels* const> supported_magnify_kernels() { return table().runnable(); }

const MagnifyKernels* find_magnify_kernels(std::string_view name) { return table().find(name); }

}  // namespace effects
