// The palette kernel table. Built without SIMD flags: it only compares and copies
// pointers, and offers a SIMD set only when the processor can run it.
#include "effects/portable/kernel_table.h"
#include "effects/portable/palette_kernels.h"
#include "effects/portable/palette_kernels_x86.h"

namespace effects {

namespace {

using PaletteTable = KernelTable<PaletteKernels, 4>;

const PaletteTable& table() {
  static const PaletteTable built{
      &portable_palette_kernels,
#if VORTELO_EFFECTS_MMX
      &mmx_palette_kernels,
#endif
#if VORTELO_EFFECTS_SSE2
      &sse2_palette_kernels,
#endif
#if VORTELO_EFFECTS_AVX2
      &avx2_palette_kernels,
#endif
  };
  return built;
}

}  // namespace

const PaletteKernels& palette_kernels(InstructionSet up_to) { return table().fastest(up_to); }

std::span<const PaletteKernels* const> supported_palette_kernels() { return table().runnable(); }

const PaletteKernels* find_palette_kernels(std::string_view name) { return table().find(name); }

}  // namespace effects
