// Every routine family's kernel table. Built without SIMD flags: it only compares and
// copies pointers, and offers a SIMD set only when the processor can run it. The sets
// are added by instruction set, slowest first, as this build holds them.
#include <tuple>

#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/magnify/magnify_kernels.h"
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/rotation/rotation_kernels.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects {

namespace {

using Tables = std::tuple<KernelTable<ColourKeyKernels>, KernelTable<FilterKernels>, KernelTable<MagnifyKernels>,
                          KernelTable<PaletteKernels>, KernelTable<RotationKernels>>;

Tables filled_tables() {
  Tables tables{portable_colour_key_kernels, portable_filter_kernels, portable_magnify_kernels, portable_palette_kernels,
                portable_rotation_kernels};
  [[maybe_unused]] auto& [colour_key, filter, magnify, palette, rotation] = tables;
#if VORTELO_EFFECTS_MMX
  palette.add(mmx_palette_kernels);
#endif
#if VORTELO_EFFECTS_SSE2
  colour_key.add(sse2_colour_key_kernels);
  filter.add(sse2_filter_kernels);
  magnify.add(sse2_magnify_kernels);
  palette.add(sse2_palette_kernels);
  rotation.add(sse2_rotation_kernels);
#endif
#if VORTELO_EFFECTS_AVX2
  colour_key.add(avx2_colour_key_kernels);
  filter.add(avx2_filter_kernels);
  magnify.add(avx2_magnify_kernels);
  palette.add(avx2_palette_kernels);
  rotation.add(avx2_rotation_kernels);
#endif
  return tables;
}

const Tables& tables() {
  static const Tables filled = filled_tables();
  return filled;
}

}  // namespace

template <class Kernels>
const KernelTable<Kernels>& kernel_table() {
  return std::get<KernelTable<Kernels>>(tables());
}

template const KernelTable<ColourKeyKernels>& kernel_table<ColourKeyKernels>();
template const KernelTable<FilterKernels>& kernel_table<FilterKernels>();
template const KernelTable<MagnifyKernels>& kernel_table<MagnifyKernels>();
template const KernelTable<PaletteKernels>& kernel_table<PaletteKernels>();
template const KernelTable<RotationKernels>& kernel_table<RotationKernels>();

}  // namespace effects
