#pragma once
// The loop of the SIMD two-pixel passes, shared by their source files: one load, one
// operation and one store per vector, then the pairs left over handed to the portable
// pass.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// that file's own internal types, so no code compiled for one instruction set is shared
// with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/palette_kernels.h"
#include "effects/portable/simd_entry.h"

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
