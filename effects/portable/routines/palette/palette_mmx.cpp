// MMX passes, as the shipped routine works: one 64-bit register holds two pixels. MMX shares its registers with the x87 unit, so every pass clears the MMX
// state (_mm_empty) before it goes on and any floating point can run.
#include <mmintrin.h>

#include <cstring>

#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_simd_loop.h"

namespace effects {

namespace {

// The operations palette_kernels_of builds the MMX passes from, all static and without state.
struct Mmx {
  static constexpr std::size_t pairs = 1;
  static constexpr std::size_t pixels = 2;
  using Value = __m64;
  // P fills both halves, so its byte 0 meets the blue of either pixel.
  static Value broadcast(std::uint32_t P) { return _mm_set1_pi32(static_cast<int>(P)); }
  static Value load(const std::uint8_t* at) {
    __m64 v;
    // Copying bytes asks no alignment of the pixel pointer.
    std::memcpy(&v, at, 8);
    return v;
  }
  static void store(std::uint8_t* at, Value v) { std::memcpy(at, &v, 8); }
  static void finish() { _mm_empty(); }

  static Value add_saturating(Value x, Value p) { return _mm_adds_pu8(x, p); }
  static Value subtract_saturating(Value x, Value p) { return _mm_subs_pu8(x, p); }
  static Value add_wrapping(Value x, Value p) { return _mm_add_pi8(x, p); }
  static Value subtract_wrapping(Value x, Value p) { return _mm_sub_pi8(x, p); }
  // The operand comes first: with P all ones each byte x becomes 255 - x.
  static Value subtract_from(Value x, Value p) { return _mm_sub_pi8(p, x); }
  // Reads eight offsets, four a pixel. Bytes widen to 16 bits so that sums can leave 0..255, and
  // the unsigned pack clamps them: 200 + 100 gives 255, 10 - 50 gives 0. An offset of 0 keeps its
  // byte.
  static Value add_offsets(Value x, const std::int16_t* offsets) {
    __m64 first, second;
    std::memcpy(&first, offsets, 8);
    std::memcpy(&second, offsets + 4, 8);
    const __m64 zero = _mm_setzero_si64();
    return _mm_packs_pu16(_mm_add_pi16(_mm_unpacklo_pi8(x, zero), first),
                          _mm_add_pi16(_mm_unpackhi_pi8(x, zero), second));
  }

  static Value bits(std::uint32_t b) { return broadcast(b); }
  static Value and_bits(Value a, Value b) { return _mm_and_si64(a, b); }
  static Value or_bits(Value a, Value b) { return _mm_or_si64(a, b); }
  // The complement falls on a, the first operand: b survives where a is clear.
  static Value and_not(Value a, Value b) { return _mm_andnot_si64(a, b); }
  static Value add_lanes(Value a, Value b) { return _mm_add_pi32(a, b); }
  template <int n>
  static Value shift_right(Value v) {
    return _mm_srli_pi32(v, n);
  }
  template <int n>
  static Value shift_left(Value v) {
    return _mm_slli_pi32(v, n);
  }
  // A lane equal to zero becomes all ones, any other all zeros, ready as a mask.
  static Value zero_lanes(Value v) { return _mm_cmpeq_pi32(v, _mm_setzero_si64()); }
  static Value zero_bytes(Value v) { return _mm_cmpeq_pi8(v, _mm_setzero_si64()); }
  // Keeps the upper half of each signed 16-bit product: 765 * 21846 gives 255.
  static Value multiply_high(Value a, Value b) { return _mm_mulhi_pi16(a, b); }
};

}  // namespace

// The extern declaration in palette_kernels.h gives this const external linkage.
const PaletteKernels mmx_palette_kernels = palette_kernels_of<Mmx>(InstructionSet::mmx);

}  // namespace effects
