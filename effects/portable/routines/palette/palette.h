#pragma once
// The palette routine: changes the colours of the work buffer in place, each pixel by
// itself, by `EffectOp` from 0 to 19; any other value changes nothing.
//
// The work buffer is read as one run of N = W * H pixels (4N bytes: blue, green, red,
// fourth byte) from its first byte; rows play no part. `EffectAmount` is a. Codes 0 to 9
// and 11 combine every eight bytes (two pixels) with an operand P, P made from a
// and leave the last pixel alone when N is odd; the other codes visit every pixel.
// A is the noise generator's seed (code 10); B, C and `EffectColor` are read by no
// operation, so they are not passed. W or H below 1 leaves the buffer alone. Buffers 1
// and 3 and everything outside the work buffer are never touched.
//
// Numerical contract: byte operations are exact and identical in every kernel set.
// Noise computes c + r / 255 * (2S + 1) - S in double precision with S = 20a as a
// wrapping 32-bit product; the result is never a half, so it rounds the same any way.
#include <cstdint>

#include "effects/portable/engine/effect_params.h"
#include "effects/portable/routines/palette/palette_kernels.h"

namespace effects {

// With the given kernels: the engine passes the fastest the processor supports, tests and
// benchmarks each set.
void palette_routine(const EffectParams& params, std::uint32_t A, const PaletteKernels& kernels);

// The noise generator: the next seed from `seed`, and its low byte as the noise byte.
// seed' = ((seed * 71699 mod 2^32) + 700937) / 2, the sum taken in 33 bits.
inline std::uint32_t next_noise_seed(std::uint32_t seed) {
  const std::uint64_t sum = std::uint64_t{seed * 71699u} + 700937u;
  return static_cast<std::uint32_t>(sum >> 1);
}

}  // namespace effects
