#pragma once
// The palette routine's passes and their table, kernel_table<PaletteKernels>().
//
// Two-pixel passes (codes 0 to 9 and 11):
// A pass combines `pairs` groups of eight bytes from `bytes` on, each byte x with the
// operand byte p in the same place of P, P (P's byte 0 lines up with a pixel's blue):
//   add_saturating min(x + p, 255)      subtract_saturating max(x - p, 0)
//   add_wrapping   (x + p) mod 256      subtract_wrapping   (x - p) mod 256
//   subtract_from  (p - x) mod 256
// No carry passes between bytes.
//
// One-pixel passes (codes 12 to 19) change `count` pixels from `pixels` on, each by itself,
// and only its blue, green and red; the fourth byte stays:
//   greyscale          all three (b + g + r) / 3, rounded down
//   dark_to_black      0 where b, g and r are all at most 24
//   light_to_white     255 where b, g and r are all above 248
//   black_to_white     255 where b = g = r = 0;  non_black_to_white where not
//   white_to_black     0 where b = g = r = 255;  non_white_to_black where not
//   two_tone           255 where b >= 180 ? r >= 180 : g >= 180 or r >= 180, else 0
//
// The noise pass (code 10) changes `count` pixels from `pixels` on, blue, green and red of
// each in turn: the generator steps from `seed`, and the channel c becomes c + the offset
// of the new seed's low byte, rounded to the nearest whole number and clamped to 0..255.
// It returns the seed after the last step, so a pass may hand the rest on to another.
//
// Every kernel set gives the portable bytes; a SIMD pass
// hands the pairs or pixels its vectors do not cover to the portable one. The SIMD noise
// passes step the generator in whole numbers until it reaches a loop (palette_noise_loops.h). The x86 sets each live
// in their own source file, compiled with the flags of their instruction set only; none
// may be called unless the processor supports it, which the table sees to.
#include <cstddef>
#include <cstdint>

#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects {

using TwoPixelPass = void (*)(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
using OnePixelPass = void (*)(std::uint8_t* pixels, std::size_t count);

// r / 255 * (2S + 1) - S for every noise byte r, S = 20a as a wrapping 32-bit product: the
// noise pass adds it to a channel in double precision.
struct NoiseOffsets {
  double of_byte[256];
};
NoiseOffsets noise_offsets(std::int32_t a);

using NoisePass = std::uint32_t (*)(std::uint8_t* pixels, std::size_t count, const NoiseOffsets& offsets,
                                    std::uint32_t seed);

struct PaletteKernels {
  InstructionSet set;
  TwoPixelPass add_saturating;
  TwoPixelPass subtract_saturating;
  TwoPixelPass add_wrapping;
  TwoPixelPass subtract_wrapping;
  TwoPixelPass subtract_from;
  NoisePass noise;
  OnePixelPass greyscale;
  OnePixelPass dark_to_black;
  OnePixelPass light_to_white;
  OnePixelPass black_to_white;
  OnePixelPass white_to_black;
  OnePixelPass non_white_to_black;
  OnePixelPass non_black_to_white;
  OnePixelPass two_tone;
};

void add_saturating_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void subtract_saturating_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void add_wrapping_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void subtract_wrapping_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
void subtract_from_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P);
std::uint32_t noise_portable(std::uint8_t* pixels, std::size_t count, const NoiseOffsets& offsets, std::uint32_t seed);
void greyscale_portable(std::uint8_t* pixels, std::size_t count);
void dark_to_black_portable(std::uint8_t* pixels, std::size_t count);
void light_to_white_portable(std::uint8_t* pixels, std::size_t count);
void black_to_white_portable(std::uint8_t* pixels, std::size_t count);
void white_to_black_portable(std::uint8_t* pixels, std::size_t count);
void non_white_to_black_portable(std::uint8_t* pixels, std::size_t count);
void non_black_to_white_portable(std::uint8_t* pixels, std::size_t count);
void two_tone_portable(std::uint8_t* pixels, std::size_t count);

inline constexpr PaletteKernels portable_palette_kernels{
    InstructionSet::portable,    add_saturating_portable,     subtract_saturating_portable,
    add_wrapping_portable,       subtract_wrapping_portable,  subtract_from_portable,
    noise_portable,              greyscale_portable,          dark_to_black_portable,      light_to_white_portable,
    black_to_white_portable,     white_to_black_portable,     non_white_to_black_portable,
    non_black_to_white_portable, two_tone_portable,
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
