// The rotation kernel table. Built without SIMD flags: it only compares and copies
// pointers, and offers a SIMD set only when the processor can run it.
#include "effects/portable/kernel_table.h"
#include "effects/portable/rotation_kernels.h"
#include "effects/portable/rotation_kernels_x86.h"

namespace effects {

namespace {

using RotationTable = KernelTable<RotationKernels, 3>;

const RotationTable& table() {
  static const RotationTable built{
      &portable_rotation_kernels,
#if VORTELO_EFFECTS_SSE2
      &sse2_rotation_kernels,
#endif
#if VORTELO_EFFECTS_AVX2
      &avx2_rotation_kernels,
#endif
  };
  return built;
}

}  // namespace

const RotationKernels& rotation_kernels(InstructionSet up_to) { return table().fastest(up_to); }

std::span<const RotationKernels* const> supported_rotation_kernels() { return table().runnable(); }

const RotationKernels* find_rotation_kernels(std::string_view name) { return table().find(name); }

}  // namespace effects
