#pragma once
// The SSE2 register and pixel helpers of the SSE2 passes. Include only from SSE2 source
// files: they share these inline functions, so they must share their flags.
#include <emmintrin.h>

#include "effects/portable/simd/simd_vectors.h"

namespace effects::sse2 {

using simd::as;
using simd::raw;

// One colour byte of four pixels, as 32-bit lanes (clamped to 0..255 by pack_pixels).
inline __m128i blend_channel(__m128i p00, __m128i p10, __m128i p01, __m128i p11, int shift, const __m128d wx[2],
                             const __m128d wy[2]) {
  const __m128i byte = _mm_set1_epi32(0xFF);
  const __m128i count = _mm_cvtsi32_si128(shift);
  const __m128i c00 = _mm_and_si128(_mm_srl_epi32(p00, count), byte);
  const __m128i c01 = _mm_and_si128(_mm_srl_epi32(p01, count), byte);
  // Differences of whole bytes are exact in either type, so they are taken as integers.
  const __m128i d10 = _mm_sub_epi32(_mm_and_si128(_mm_srl_epi32(p10, count), byte), c00);
  const __m128i d11 = _mm_sub_epi32(_mm_and_si128(_mm_srl_epi32(p11, count), byte), c01);
  __m128i result[2];
  for (int half = 0; half < 2; ++half) {
    const auto part = [half](__m128i v) { return half ? _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)) : v; };
    const __m128d top = _mm_add_pd(_mm_cvtepi32_pd(part(c00)), _mm_mul_pd(_mm_cvtepi32_pd(part(d10)), wx[half]));
    const __m128d bottom = _mm_add_pd(_mm_cvtepi32_pd(part(c01)), _mm_mul_pd(_mm_cvtepi32_pd(part(d11)), wx[half]));
    result[half] = _mm_cvtpd_epi32(_mm_add_pd(top, _mm_mul_pd(_mm_sub_pd(bottom, top), wy[half])));
  }
  return _mm_unpacklo_epi64(result[0], result[1]);
}

// Clamps blue, green and red lanes to 0..255 with saturating packs (the portable clamp
// on whole numbers) and interleaves them into four pixels.
inline __m128i pack_pixels(__m128i blue, __m128i green, __m128i red) {
  const __m128i planes = _mm_packus_epi16(_mm_packs_epi32(blue, green), _mm_packs_epi32(red, _mm_setzero_si128()));
  const __m128i pairs = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));
  return _mm_unpacklo_epi8(pairs, _mm_srli_si128(pairs, 8));
}

// The register's width and the operations on it that have no generic vector form, for
// the passes written once over both instruction sets.
struct Set : simd::Register<16> {
  static Bytes add_saturating(Bytes x, Bytes p) { return as<Bytes>(_mm_adds_epu8(raw(x), raw(p))); }
  static Bytes subtract_saturating(Bytes x, Bytes p) { return as<Bytes>(_mm_subs_epu8(raw(x), raw(p))); }
  // 16-bit lanes back to bytes, clamped to 0..255, in the order simd::widen took them.
  static Bytes narrow_saturating(auto low, auto high) { return as<Bytes>(_mm_packus_epi16(raw(low), raw(high))); }
  // The high halves of the signed 16-bit products.
  static Shorts multiply_high(Shorts x, Shorts m) { return as<Shorts>(_mm_mulhi_epi16(raw(x), raw(m))); }
  // The sign bits of the 32-bit lanes, lane 0 in bit 0.
  static int lane_signs(auto v) { return _mm_movemask_ps(_mm_castsi128_ps(raw(v))); }
};

}  // namespace effects::sse2
