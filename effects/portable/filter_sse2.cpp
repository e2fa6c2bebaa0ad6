// SSE2 3 x 3 filters: four pixels a step (filter_simd_loop.h), the portable pass for the
// columns left over.
#include <emmintrin.h>

#include <cstdint>

#include "effects/portable/filter_kernels_x86.h"
#include "effects/portable/filter_simd_loop.h"

namespace effects {

namespace {

struct Sse2 {
  static constexpr int lanes = 4;
  using V = __m128i;

  // Interleaving with zero turns each byte into an unsigned 16-bit lane: pixels 0 and 1 land in
  // low, 2 and 3 in high. The load needs no alignment but reads 16 bytes.
  static void widen(const std::uint8_t* pixels, V& low, V& high) {
    const V bytes = _mm_loadu_si128(reinterpret_cast<const V*>(pixels));
    low = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    high = _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
  }
  static V colour(const FilterRow& r) {
    const auto byte = [&](int c) { return static_cast<short>((r.colour >> (8 * c)) & 0xFF); };
    return _mm_setr_epi16(byte(0), byte(1), byte(2), 0, byte(0), byte(1), byte(2), 0);
  }
  static V add(V a, V b) { return _mm_add_epi16(a, b); }
  static V sub(V a, V b) { return _mm_sub_epi16(a, b); }
  static V twice(V a) { return _mm_slli_epi16(a, 1); }
  static V half(V a) { return _mm_srai_epi16(a, 1); }
  static V fifty() { return _mm_set1_epi16(50); }
  // SSE2 has no 16-bit absolute instruction, so this takes the larger of a and -a: -510 gives
  // max(-510, 510) = 510.
  static V absolute(V a) { return _mm_max_epi16(a, _mm_sub_epi16(_mm_setzero_si128(), a)); }
  static V below_zero(V a) { return _mm_cmplt_epi16(a, _mm_setzero_si128()); }
  static V above_255(V a) { return _mm_cmpgt_epi16(a, _mm_set1_epi16(255)); }
  static V or_(V a, V b) { return _mm_or_si128(a, b); }
  // Each mask lane must be all ones or all zeros, as the comparisons above produce; a mixed lane
  // would blend bits of both values.
  static V select(V mask, V if_set, V if_clear) { return _mm_or_si128(_mm_and_si128(mask, if_set), _mm_andnot_si128(mask, if_clear)); }
  // Saturation happens in the pack, so -3 becomes 0 and 300 becomes 255. The old output is read
  // first because the fourth byte of each pixel must survive, which also means 16 bytes at out
  // must be readable.
  static void store(std::uint8_t* out, V low, V high) {
    const V colour_bytes = _mm_set1_epi32(0x00FFFFFF);
    const V packed = _mm_packus_epi16(low, high);
    const V old = _mm_loadu_si128(reinterpret_cast<const V*>(out));
    _mm_storeu_si128(reinterpret_cast<V*>(out),
                     _mm_or_si128(_mm_and_si128(colour_bytes, packed), _mm_andnot_si128(colour_bytes, old)));
  }
};

}  // namespace

const FilterKernels sse2_filter_kernels = FilterPasses<Sse2>::kernels(InstructionSet::sse2);

}  // namespace effects
