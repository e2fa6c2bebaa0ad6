#pragma once
// The palette routine's two-pixel passes and their table, kernel_table<PaletteKernels>().
//
// A pass combines `pairs` groups of eight bytes from `bytes` on, each byte x with the
// operand byte p in the same place of P, P (P's byte 0 lines up with a pixel's blue):
//   add_saturating min(x + p, 255)      subtract_saturating max(x - p, 0)
//   add_wrapping   (x + p) mod 256      subtract_wrapping   (x - p) mod 256
//   subtract_from  (p - x) mod 256
// No carry passes between bytes. Every kernel set gives the portable bytes; a SIMD pass
// hands the pairs its vectors do not cover to the portable one. The x86 sets each live
// in their own source file, compiled with the flags of their instruction set only; none
// may be called unless the processor supports it, which the table sees to.
#include <cstddef>
#include <cstdint>

#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects {

using TwoPixelPass = void (*)(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);

struct PaletteKernels {
  InstructionSet set;
  TwoPixelPass add_saturating;
  TwoPixelPass subtract_saturating;
  TwoPixelPass add_wrapping;
  TwoPixelPass subtract_wrapping;
  TwoPixelPass subtract_from;
};

void add_saturating_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void subtract_saturating_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void add_wrapping_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void subtract_wrapping_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void subtract_from_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);

inline constexpr PaletteKernels portable_palette_kernels{
    InstructionSet::portable, add_saturating_portable, subtract_saturating_portable,
    add_wrapping_portable,    subtract_wrapping_portable, subtract_from_portable,
};

#if VORTELO_EFFECTS_MMX
extern const PaletteKernels mmx_palette_kernels;
#endif
#if VORTELO_EFFECTS_SSE2
extern const PaletteKernels sse2_palette_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const PaletteKernels avx2_palette_kernels;
#endif

}  // namespace effects
