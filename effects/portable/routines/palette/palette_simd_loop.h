#pragma once
// The loop of the SIMD two-pixel passes, shared by their source files: one load, one
// operation and one store per vector, then the pairs left over handed to the portable
// pass.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// types of that file's instruction set only, so no code compiled for one instruction set
// is shared with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

// Vector provides pairs (two-pixel groups per vector), Value, broadcast(P), load(bytes),
// store(bytes, value) and finish(), run after the last vector (MMX clears its state
// there), and the five operations of palette_kernels.h as functions (x, p) -> value.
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

// The SSE2 and AVX2 vectors, written once over the width of Set (sse2_pixels.h,
// avx2_pixels.h): the wrapping operations are plain vector arithmetic, the saturating
// ones Set's own.
template <class Set>
struct ByteVector {
  using Value = typename Set::Bytes;
  static constexpr std::size_t pairs = sizeof(Value) / 8;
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
};

// The kernel set of one instruction set: each pass is the loop above with one of the
// Vector's operations, its tail the matching portable pass.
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

  static constexpr PaletteKernels kernels(InstructionSet set) {
    return {set, add_saturating, subtract_saturating, add_wrapping, subtract_wrapping, subtract_from};
  }
};

}  // namespace effects
