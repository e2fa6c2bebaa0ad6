#pragma once
// The loops of the SIMD passes, shared by their source files: one load, one operation and
// one store per vector, then the pairs or pixels left over handed to the portable pass.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// types of that file's instruction set only, so no code compiled for one instruction set
// is shared with another file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_noise_loops.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

// Vector provides pairs (two-pixel groups per vector), Value, broadcast(P), load(bytes),
// store(bytes, value) and finish(), run after the last vector (MMX clears its state
// there), the five two-pixel operations of palette_kernels.h as functions
// (x, p) -> value, add_offsets(x, offsets) for the noise (the 16-bit offsets of its
// pixels in their order added to the bytes, clamped to 0..255), and the bit operations
// OnePixelChanges below builds on.
template <class Vector, auto combine>
void run_two_pixel_pass(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P, TwoPixelPass tail) {
  const std::size_t vector_pairs = pairs / Vector::pairs * Vector::pairs;
  const typename Vector::Value operand = Vector::broadcast(P);
  for (std::size_t pair = 0; pair < vector_pairs; pair += Vector::pairs) {
    std::uint8_t* at = bytes + pair * 8;
    Vector::store(at, combine(Vector::load(at), operand));
  }
  Vector::finish();
  if (vector_pairs < pairs) tail(bytes + vector_pairs * 8, pairs - vector_pairs, P);
}

template <class Vector, auto change>
void run_one_pixel_pass(std::uint8_t* pixels, std::size_t count, OnePixelPass tail) {
  const std::size_t vector_pixels = count / (2 * Vector::pairs) * (2 * Vector::pairs);
  for (std::size_t pixel = 0; pixel < vector_pixels; pixel += 2 * Vector::pairs) {
    std::uint8_t* at = pixels + pixel * 4;
    Vector::store(at, change(Vector::load(at)));
  }
  Vector::finish();
  if (vector_pixels < count) tail(pixels + vector_pixels * 4, count - vector_pixels);
}

// The noise: stepped pixel by pixel until the generator is on one of its loops
// (palette_noise_loops.h), then the loop's offsets added a vector at a time. The
// offsets repeat every pixel_period pixels, so no more than that and one vector are
// worked out, and the vectors read them from the start again past the period.
template <class Vector>
std::uint32_t run_noise_pass(std::uint8_t* pixels, std::size_t count, const NoiseOffsets& offsets,
                             std::uint32_t seed) {
  const WholeNoiseOffsets whole = whole_noise_offsets(offsets);
  const NoiseHead head = noise_until_loop(pixels, count, whole, seed);
  if (!head.place) return head.seed;

  const std::size_t rest = count - head.pixels;
  const std::size_t vector_pixels = rest / Vector::pixels * Vector::pixels;
  const std::size_t period = pixel_period(*head.place);
  std::vector<std::int16_t> added;
  loop_pixel_offsets(*head.place, whole, std::min(vector_pixels, period + Vector::pixels), added);
  std::uint8_t* first = pixels + 4 * head.pixels;
  for (std::size_t pixel = 0, at = 0; pixel < vector_pixels; pixel += Vector::pixels) {
    Vector::store(first + 4 * pixel, Vector::add_offsets(Vector::load(first + 4 * pixel), added.data() + 4 * at));
    at += Vector::pixels;
    if (at >= period) at -= period;
  }
  Vector::finish();
  const std::uint32_t after_vectors = head.place->after(3 * vector_pixels);
  if (vector_pixels == rest) return after_vectors;
  return noise_portable(first + 4 * vector_pixels, rest - vector_pixels, offsets, after_vectors);
}

// (s * kThirdMultiplier) >> 16 is s / 3 rounded down for every s from 0 to 2^15 - 1: with
// s = 3q + m, s * 21846 = q * 2^16 + (m * 2^16 + 2s) / 3, and m * 2^16 + 2s stays below
// 3 * 2^16 while 2s does below 2^16. Greyscale's sums are at most 765.
inline constexpr std::int16_t kThirdMultiplier = 21846;

// The one-pixel operations on whole vectors, each pixel a 32-bit lane (blue in its low
// byte), without branches: a comparison gives a mask of all ones in the lanes where a
// pixel qualifies, and the colour bytes are chosen by it. The fourth byte is masked out
// of every choice, so it always stays.
template <class V>
struct OnePixelChanges {
  using Value = typename V::Value;

  static Value colour() { return V::bits(0x00FFFFFF); }
  // All ones in the lanes whose three colour bytes of `key` are zero.
  static Value colour_zero(Value key) { return V::zero_lanes(V::and_bits(key, colour())); }
  // The colour bytes of the lanes whose `mask` is all ones (`unless`: is zero) set to
  // 255 or to 0.
  static Value whiten(Value x, Value mask) { return V::or_bits(x, V::and_bits(mask, colour())); }
  static Value whiten_unless(Value x, Value mask) { return V::or_bits(x, V::and_not(mask, colour())); }
  static Value blacken(Value x, Value mask) { return V::and_not(V::and_bits(mask, colour()), x); }
  static Value blacken_unless(Value x, Value mask) { return V::and_not(V::and_not(mask, colour()), x); }

  static Value greyscale(Value x) { return V::or_bits(V::and_not(colour(), x), grey_bytes(x)); }
  // The third of each pixel's colour sum in its three colour bytes, its fourth byte zero:
  // the vector's own where it has a shorter way (AVX2), else the sum of three bytes, at
  // most 765, in the low half of a lane whose high half is zero, and the signed 16-bit
  // product's high half (s * kThirdMultiplier) >> 16, which keeps the zero high halves.
  static Value grey_bytes(Value x) {
    if constexpr (requires { V::grey_bytes(x); }) {
      return V::grey_bytes(x);
    } else {
      const Value byte = V::bits(0xFF);
      const Value sum = V::add_lanes(V::add_lanes(V::and_bits(x, byte), V::and_bits(V::template shift_right<8>(x), byte)),
                                     V::and_bits(V::template shift_right<16>(x), byte));
      const Value third = V::multiply_high(sum, V::bits(kThirdMultiplier));
      return V::or_bits(V::or_bits(third, V::template shift_left<8>(third)), V::template shift_left<16>(third));
    }
  }
  // max(x - 24, 0) is zero just where x <= 24, max(249 - x, 0) just where x > 248.
  static Value dark_to_black(Value x) { return blacken(x, colour_zero(V::subtract_saturating(x, V::bits(0x181818)))); }
  static Value light_to_white(Value x) {
    return whiten(x, colour_zero(V::subtract_saturating(V::bits(0xF9F9F9), x)));
  }
  static Value black_to_white(Value x) { return whiten(x, colour_zero(x)); }
  static Value white_to_black(Value x) { return blacken(x, colour_zero(V::and_not(x, colour()))); }
  static Value non_white_to_black(Value x) { return blacken_unless(x, colour_zero(V::and_not(x, colour()))); }
  static Value non_black_to_white(Value x) { return whiten_unless(x, colour_zero(x)); }
  // Bytes of 180 or more are those with max(180 - x, 0) zero; white is red's flag, or
  // green's where blue's is clear, all gathered in the low byte of the lane.
  static Value two_tone(Value x) {
    const Value high = V::zero_bytes(V::subtract_saturating(V::bits(0xB4B4B4B4), x));
    const Value white = V::or_bits(V::template shift_right<16>(high), V::and_not(high, V::template shift_right<8>(high)));
    const Value black = V::zero_lanes(V::and_bits(white, V::bits(1)));
    return V::or_bits(V::and_not(colour(), x), V::and_not(black, colour()));
  }
};

// The SSE2 and AVX2 vectors, written once over the width of Set (sse2_pixels.h,
// avx2_pixels.h): the wrapping operations and the bit operations are plain vector
// arithmetic, the saturating ones and the high product Set's own.
template <class Set>
struct ByteVector {
  using Value = typename Set::Bytes;
  using Pixels = simd::PixelLanes<sizeof(Value)>;
  static constexpr std::size_t pairs = sizeof(Value) / 8;
  static constexpr std::size_t pixels = sizeof(Value) / 4;
  static Value broadcast(std::uint32_t P) {
    return simd::as<Value>(simd::broadcast<simd::PixelLanes<sizeof(Value)>>(P));
  }
  static Value load(const std::uint8_t* at) { return simd::load<Value>(at); }
  static void store(std::uint8_t* at, Value v) { simd::store(at, v); }
  static void finish() {}

  static Value add_saturating(Value x, Value p) { return Set::add_saturating(x, p); }
  static Value subtract_saturating(Value x, Value p) { return Set::subtract_saturating(x, p); }
  static Value add_wrapping(Value x, Value p) { return x + p; }
  static Value subtract_wrapping(Value x, Value p) { return x - p; }
  static Value subtract_from(Value x, Value p) { return p - x; }

  // The bytes widened to 16 bits as the unpack instructions do, within each 16-byte half,
  // so the offsets are read in that order: pixels 0 and 1 of a half, then 2 and 3.
  static Value add_offsets(Value x, const std::int16_t* offsets) {
    constexpr auto lanes = std::make_index_sequence<sizeof(Value)>();
    return Set::narrow_saturating(simd::interleave_zeros<0>(x, lanes) + halves(offsets),
                                  simd::interleave_zeros<8>(x, lanes) + halves(offsets + 8));
  }
  // The 16-byte halves of a register of 16-bit lanes from `first`, `first` + 16, ...
  static typename Set::Shorts halves(const std::int16_t* first) {
    using Half = simd::ShortLanes<16>;
    if constexpr (sizeof(Value) == 16) {
      return simd::load<Half>(first);
    } else {
      static_assert(sizeof(Value) == 32);
      return __builtin_shufflevector(simd::load<Half>(first), simd::load<Half>(first + 16), 0, 1, 2, 3, 4, 5, 6, 7, 8,
                                     9, 10, 11, 12, 13, 14, 15);
    }
  }

  static Value bits(std::uint32_t b) { return broadcast(b); }
  static Value and_bits(Value a, Value b) { return a & b; }
  static Value or_bits(Value a, Value b) { return a | b; }
  static Value and_not(Value a, Value b) { return ~a & b; }
  static Value add_lanes(Value a, Value b) { return simd::as<Value>(simd::as<Pixels>(a) + simd::as<Pixels>(b)); }
  template <int n>
  static Value shift_right(Value v) {
    return simd::as<Value>(simd::as<Pixels>(v) >> n);
  }
  template <int n>
  static Value shift_left(Value v) {
    return simd::as<Value>(simd::as<Pixels>(v) << n);
  }
  static Value zero_lanes(Value v) { return simd::as<Value>(simd::as<Pixels>(v) == 0); }
  static Value zero_bytes(Value v) { return simd::as<Value>(v == 0); }
  static Value multiply_high(Value a, Value b) {
    using Shorts = typename Set::Shorts;
    return simd::as<Value>(Set::multiply_high(simd::as<Shorts>(a), simd::as<Shorts>(b)));
  }
};

// The passes of one instruction set: each is a loop above with one of the Vector's
// operations, its tail the matching portable pass.
template <class Vector>
struct TwoPixelPasses {
  EFFECTS_SIMD_ENTRY static void add_saturating(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
    run_two_pixel_pass<Vector, Vector::add_saturating>(bytes, pairs, P, add_saturating_portable);
  }
  EFFECTS_SIMD_ENTRY static void subtract_saturating(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
    run_two_pixel_pass<Vector, Vector::subtract_saturating>(bytes, pairs, P, subtract_saturating_portable);
  }
  EFFECTS_SIMD_ENTRY static void add_wrapping(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
    run_two_pixel_pass<Vector, Vector::add_wrapping>(bytes, pairs, P, add_wrapping_portable);
  }
  EFFECTS_SIMD_ENTRY static void subtract_wrapping(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
    run_two_pixel_pass<Vector, Vector::subtract_wrapping>(bytes, pairs, P, subtract_wrapping_portable);
  }
  EFFECTS_SIMD_ENTRY static void subtract_from(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
    run_two_pixel_pass<Vector, Vector::subtract_from>(bytes, pairs, P, subtract_from_portable);
  }

};

template <class Vector>
struct NoisePasses {
  EFFECTS_SIMD_ENTRY static std::uint32_t noise(std::uint8_t* pixels, std::size_t count, const NoiseOffsets& offsets,
                                                std::uint32_t seed) {
    return run_noise_pass<Vector>(pixels, count, offsets, seed);
  }
};

template <class Vector>
struct OnePixelPasses {
  using Changes = OnePixelChanges<Vector>;
  EFFECTS_SIMD_ENTRY static void greyscale(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::greyscale>(pixels, count, greyscale_portable);
  }
  EFFECTS_SIMD_ENTRY static void dark_to_black(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::dark_to_black>(pixels, count, dark_to_black_portable);
  }
  EFFECTS_SIMD_ENTRY static void light_to_white(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::light_to_white>(pixels, count, light_to_white_portable);
  }
  EFFECTS_SIMD_ENTRY static void black_to_white(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::black_to_white>(pixels, count, black_to_white_portable);
  }
  EFFECTS_SIMD_ENTRY static void white_to_black(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::white_to_black>(pixels, count, white_to_black_portable);
  }
  EFFECTS_SIMD_ENTRY static void non_white_to_black(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::non_white_to_black>(pixels, count, non_white_to_black_portable);
  }
  EFFECTS_SIMD_ENTRY static void non_black_to_white(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::non_black_to_white>(pixels, count, non_black_to_white_portable);
  }
  EFFECTS_SIMD_ENTRY static void two_tone(std::uint8_t* pixels, std::size_t count) {
    run_one_pixel_pass<Vector, Changes::two_tone>(pixels, count, two_tone_portable);
  }
};

// The whole kernel set of one instruction set.
template <class Vector>
constexpr PaletteKernels palette_kernels_of(InstructionSet set) {
  using Two = TwoPixelPasses<Vector>;
  using One = OnePixelPasses<Vector>;
  return {set,
          Two::add_saturating,
          Two::subtract_saturating,
          Two::add_wrapping,
          Two::subtract_wrapping,
          Two::subtract_from,
          NoisePasses<Vector>::noise,
          One::greyscale,
          One::dark_to_black,
          One::light_to_white,
          One::black_to_white,
          One::white_to_black,
          One::non_white_to_black,
          One::non_black_to_white,
          One::two_tone};
}

}  // namespace effects
