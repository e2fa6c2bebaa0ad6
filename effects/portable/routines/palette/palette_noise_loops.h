#pragma once
// The noise generator's loops, which let the fast noise passes stop stepping it.
//
// The generator's state has 32 bits and every step maps two states onto one, so from any
// seed it runs, after steps of its own, into a loop it never leaves. Every one of twenty
// thousand random seeds tried ran into one of three loops, of 8190, 12577 and 21951
// states, after 190000 steps at the median (at most 343000); 0x40000000, the seed of
// ASM_PalEffects, after 167456. Until then each step waits for the one before, which
// caps a pass at one step per multiply-add-shift chain; once the state is on a known
// loop, every later state is known in advance, and the rest of the picture is a matter of
// adding stored offsets, a vector at a time. A seed on a loop these tables do not hold
// only keeps the stepping: the bytes are the same either way.
//
// Compiled without SIMD flags; the SIMD passes of every set call it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "effects/portable/routines/palette/palette_kernels.h"

namespace effects {

// A state on a loop: states[index] is the state, states[(index + k) % length] the state k
// steps later.
struct LoopPlace {
  const std::uint32_t* states;
  std::size_t length;
  std::size_t index;

  std::uint32_t after(std::size_t steps) const { return states[(index + steps % length) % length]; }
};

// Where `seed` lies on one of the loops, or nothing while the generator has not reached one.
std::optional<LoopPlace> noise_loop_place(std::uint32_t seed);

// The noise of the loop repeats every `pixel_period` pixels: the loop's length, or a third
// of it when three divides it.
inline std::size_t pixel_period(const LoopPlace& place) {
  return place.length % 3 == 0 ? place.length / 3 : place.length;
}

// The offset of each noise byte rounded to a whole number and clamped to -256..256: the
// channel c + it, clamped to 0..255, is the noise pass's byte for every c (see the
// definition), and every such sum fits 16 bits.
struct WholeNoiseOffsets {
  std::int16_t of_byte[256];
};
WholeNoiseOffsets whole_noise_offsets(const NoiseOffsets& offsets);

// The pixels from `pixels` on changed as the noise pass changes them, one generator step
// a channel, until the generator is on a loop after a whole pixel or `count` pixels are
// done: how many were, the seed after them and, if it is on a loop, where.
struct NoiseHead {
  std::size_t pixels;
  std::uint32_t seed;
  std::optional<LoopPlace> place;
};
NoiseHead noise_until_loop(std::uint8_t* pixels, std::size_t count, const WholeNoiseOffsets& whole,
                           std::uint32_t seed);

// What the noise pass adds to `count` pixels whose generator starts at `place`: four
// 16-bit offsets a pixel, in its byte order, the fourth 0.
void loop_pixel_offsets(const LoopPlace& place, const WholeNoiseOffsets& whole, std::size_t count,
                        std::vector<std::int16_t>& out);

}  // namespace effects
