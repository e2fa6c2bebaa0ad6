// AVX2 3 x 3 filters: eight pixels a step (filter_simd_loop.h), the portable pass for
// the columns left over. Unpacking and packing both work within 128-bit halves, so the
// pixels come back in their order. Compiled with -mavx2 only.
#include <immintrin.h>

#include <cstdint>

#include "effects/portable/filter_kernels_x86.h"
#include "effects/portable/filter_simd_loop.h"

namespace effects {

namespace {

struct Avx2 {
  static constexpr int lanes = 8;
  using V = __m256i;

  static void widen(const std::uint8_t* pixels, V& low, V& high) {
    const V bytes = _mm256_loadu_si256(reinterpret_cast<const V*>(pixels));
    low = _mm256_unpacklo_epi8(bytes, _mm256_setzero_si256());
    high = _mm256_unpackhi_epi8(bytes, _mm256_setzero_si256());
  }
  static V colour(const FilterRow& r) {
    const auto byte = [&](int c) { return static_cast<short>((r.colour >> (8 * c)) & 0xFF); };
    return _mm256_setr_epi16(byte(0), byte(1), byte(2), 0, byte(0), byte(1), byte(2), 0, byte(0), byte(1), byte(2), 0,
                             byte(0), byte(1), byte(2), 0);
  }
  static V add(V a, V b) { return _mm256_add_epi16(a, b); }
  static V sub(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V twice(V a) { return _mm256_slli_epi16(a, 1); }
  static V half(V a) { return _mm256_srai_epi16(a, 1); }
  static V fifty() { return _mm256_set1_epi16(50); }
  static V absolute(V a) { return _mm256_abs_epi16(a); }
  static V below_zero(V a) { return _mm256_cmpgt_epi16(_mm256_setzero_si256(), a); }
  static V above_255(V a) { return _mm256_cmpgt_epi16(a, _mm256_set1_epi16(255)); }
  static V or_(V a, V b) { return _mm256_or_si256(a, b); }
  static V select(V mask, V if_set, V if_clear) { return _mm256_blendv_epi8(if_clear, if_set, mask); }
  static void store(std::uint8_t* out, V low, V high) {
    const V packed = _mm256_packus_epi16(low, high);
    const V old = _mm256_loadu_si256(reinterpret_cast<const V*>(out));
    _mm256_storeu_si256(reinterpret_cast<V*>(out), _mm256_blendv_epi8(old, packed, _mm256_set1_epi32(0x00FFFFFF)));
  }
};

}  // namespace

const FilterKernels avx2_filter_kernels = FilterPasses<Avx2>::kernels(InstructionSet::avx2);

}  // namespace effects
