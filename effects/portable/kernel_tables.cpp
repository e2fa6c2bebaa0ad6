// Every routine family's kernel table. Built without SIMD flags: it only compares and
// copies pointers, and offers a SIMD set only when the processor can run it. The sets
// are added by instruction set, slowest first, as this build holds them.
#include "effects/portable/filter_kernels_x86.h"
#include "effects/portable/kernel_table.h"
#include "effects/portable/magnify_kernels_x86.h"
#include "effects/portable/palette_kernels_x86.h"
#include "effects/portable/rotation_kernels_x86.h"

namespace effects {

namespace {

// Room for the portable set and the x86 ones: MMX (the palette only), SSE2 and AVX2.
template <class Kernels>
using Table = KernelTable<Kernels, 4>;

struct Tables {
  Table<FilterKernels> filter{portable_filter_kernels};
  Table<MagnifyKernels> magnify{portable_magnify_kernels};
  Table<PaletteKernels> palette{portable_palette_kernels};
  Table<RotationKernels> rotation{portable_rotation_kernels};

  Tables() {
#if VORTELO_EFFECTS_MMX
    palette.add(mmx_palette_kernels);
#endif
#if VORTELO_EFFECTS_SSE2
    add(sse2_filter_kernels, sse2_magnify_kernels, sse2_palette_kernels, sse2_rotation_kernels);
#endif
#if VORTELO_EFFECTS_AVX2
    add(avx2_filter_kernels, avx2_magnify_kernels, avx2_palette_kernels, avx2_rotation_kernels);
#endif
  }

  // One instruction set's sets of every family.
  void add(const FilterKernels& f, const MagnifyKernels& m, const PaletteKernels& p, const RotationKernels& r) {
    filter.add(f);
    magnify.add(m);
    palette.add(p);
    rotation.add(r);
  }
};

const Tables& tables() {
  static const Tables built;
  return built;
}

}  // namespace

const FilterKernels& filter_kernels(InstructionSet up_to) { return tables().filter.fastest(up_to); }
const MagnifyKernels& magnify_kernels(InstructionSet up_to) { return tables().magnify.fastest(up_to); }
const PaletteKernels& palette_kernels(InstructionSet up_to) { return tables().palette.fastest(up_to); }
const RotationKernels& rotation_kernels(InstructionSet up_to) { return tables().rotation.fastest(up_to); }

std::span<const FilterKernels* const> supported_filter_kernels() { return tables().filter.runnable(); }
std::span<const MagnifyKernels* const> supported_magnify_kernels() { return tables().magnify.runnable(); }
std::span<const PaletteKernels* const> supported_palette_kernels() { return tables().palette.runnable(); }
std::span<const RotationKernels* const> supported_rotation_kernels() { return tables().rotation.runnable(); }

const FilterKernels* find_filter_kernels(std::string_view name) { return tables().filter.find(name); }
const MagnifyKernels* find_magnify_kernels(std::string_view name) { return tables().magnify.find(name); }
const PaletteKernels* find_palette_kernels(std::string_view name) { return tables().palette.find(name); }
const RotationKernels* find_rotation_kernels(std::string_view name) { return tables().rotation.find(name); }

}  // namespace effects
