#pragma once
// The AVX2 register and pixel helpers of the AVX2 passes. Include only from AVX2 source
// files: they share these inline functions, so they must share their flags.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "effects/portable/simd/simd_vectors.h"

namespace effects::avx2 {

using simd::as;
using simd::raw;

// Eight 32-bit results from two four-lane halves.
inline __m256i join(__m128i low, __m128i high) { return _mm256_set_m128i(high, low); }

// The lane order of the bilinear passes' neighbours and weights: pixels 0 1 4 5 in the
// lower 128-bit half and 2 3 6 7 in the upper one. The gathers of load_neighbours give it
// without reshuffling, and blend_channel turns it back into pixel order with one shuffle.
// Swapping the middle two 64-bit quarters turns pixel order into it and back.
inline __m256i paired_order(__m256i v) { return _mm256_permute4x64_epi64(v, _MM_SHUFFLE(3, 1, 2, 0)); }
inline __m256 paired_order(__m256 v) {
  return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(v), _MM_SHUFFLE(3, 1, 2, 0)));
}

// One colour byte of eight pixels, in 32-bit lanes: the neighbours, DX and dy in paired
// order, the result in pixel order.
//
// The portable blend is top = p00 + (p10 - p00) * dx, bottom likewise, and
// v = top + (bottom - top) * dy in double. For a valid base pixel fx >= 1, so the float
// fx is a multiple of 2^-23 and so is dx = fx - ix, which lies in [0, 1]. Hence top and
// bottom are exact: top = T * 2^-23 with the integer T = p00 * 2^23 + (p10 - p00) * DX,
// DX = dx * 2^23, all within 32 bits, and bottom - top = D * 2^-23 exactly, D = B - T.
// Scaling by 2^23 commutes with rounding, so T + D * dy is exactly 2^23 * v; adding
// 1.5 * 2^75 then rounds it to a multiple of 2^23, halves to even as v would round, and
// leaves that whole number in the low 32 bits of the sum.
inline __m256i blend_channel(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i pick, __m256i DX,
                             const __m256d dy[2]) {
  const __m256i c00 = _mm256_shuffle_epi8(p00, pick);
  const __m256i c10 = _mm256_shuffle_epi8(p10, pick);
  const __m256i c01 = _mm256_shuffle_epi8(p01, pick);
  const __m256i c11 = _mm256_shuffle_epi8(p11, pick);
  const __m256i T = _mm256_add_epi32(_mm256_slli_epi32(c00, 23), _mm256_mullo_epi32(_mm256_sub_epi32(c10, c00), DX));
  const __m256i B = _mm256_add_epi32(_mm256_slli_epi32(c01, 23), _mm256_mullo_epi32(_mm256_sub_epi32(c11, c01), DX));
  const __m256i D = _mm256_sub_epi32(B, T);
  const __m256d magic = _mm256_set1_pd(0x1.8p75);
  __m256d rounded[2];
  for (int half = 0; half < 2; ++half) {
    const __m128i t = half ? _mm256_extracti128_si256(T, 1) : _mm256_castsi256_si128(T);
    const __m128i d = half ? _mm256_extracti128_si256(D, 1) : _mm256_castsi256_si128(D);
    const __m256d scaled = _mm256_add_pd(_mm256_cvtepi32_pd(t), _mm256_mul_pd(_mm256_cvtepi32_pd(d), dy[half]));
    rounded[half] = _mm256_add_pd(scaled, magic);
  }
  // The low halves of the sums: pixels 0 1 4 5 and 2 3 6 7 interleave back into 0 to 7.
  return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castpd_ps(rounded[0]), _mm256_castpd_ps(rounded[1]), _MM_SHUFFLE(2, 0, 2, 0)));
}

// Clamps blue, green and red lanes to 0..255 with saturating packs (the portable clamp
// on whole numbers) and interleaves them into pixels, within each 128-bit half.
inline __m256i pack_pixels(__m256i blue, __m256i green, __m256i red) {
  const __m256i planes =
      _mm256_packus_epi16(_mm256_packs_epi32(blue, green), _mm256_packs_epi32(red, _mm256_setzero_si256()));
  const __m256i pairs = _mm256_unpacklo_epi8(planes, _mm256_srli_si256(planes, 8));
  return _mm256_unpacklo_epi8(pairs, _mm256_srli_si256(pairs, 8));
}

// The four source pixels of each base pixel, in paired order: the pixel `index` pixels
// after `base` (index in pixel order, every lane non-negative), its right neighbour, and
// the two pixels `up` bytes further (the row above). Each pixel and its right neighbour
// are one 8-byte load, four of them one register whose even 32-bit lanes are the left
// pixels and odd ones the right pixels. Plain loads beat gathers here.
inline void load_neighbours(const std::uint8_t* base, std::size_t up, __m256i index, __m256i& p00, __m256i& p10,
                            __m256i& p01, __m256i& p11) {
  alignas(32) std::uint32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
  // Pixels first to first + 3 of the row at `row` with their right neighbours.
  const auto pairs = [&at](const std::uint8_t* row, int first) {
    const auto two = [&](int k) {
      const __m128d left = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + std::size_t(at[k]) * 4)));
      return _mm_castpd_si128(_mm_loadh_pd(left, reinterpret_cast<const double*>(row + std::size_t(at[k + 1]) * 4)));
    };
    return _mm256_castsi256_ps(_mm256_set_m128i(two(first + 2), two(first)));
  };
  const __m256 lower[2] = {pairs(base, 0), pairs(base, 4)};
  const __m256 upper[2] = {pairs(base + up, 0), pairs(base + up, 4)};
  p00 = _mm256_castps_si256(_mm256_shuffle_ps(lower[0], lower[1], _MM_SHUFFLE(2, 0, 2, 0)));
  p10 = _mm256_castps_si256(_mm256_shuffle_ps(lower[0], lower[1], _MM_SHUFFLE(3, 1, 3, 1)));
  p01 = _mm256_castps_si256(_mm256_shuffle_ps(upper[0], upper[1], _MM_SHUFFLE(2, 0, 2, 0)));
  p11 = _mm256_castps_si256(_mm256_shuffle_ps(upper[0], upper[1], _MM_SHUFFLE(3, 1, 3, 1)));
}

// The eight pixels `index` pixels after `base` (index in pixel order, every lane
// non-negative), one 32-bit load each: on the processors that have AVX2, a gather of
// eight is microcoded and slower than the loads and inserts.
inline __m256i load_pixels(const std::uint8_t* base, __m256i index) {
  alignas(32) std::uint32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
  const auto four = [&](int first) {
    const auto pixel = [&](int k) {
      std::int32_t v;
      std::memcpy(&v, base + std::size_t(at[first + k]) * 4, 4);
      return v;
    };
    return _mm_insert_epi32(_mm_insert_epi32(_mm_insert_epi32(_mm_cvtsi32_si128(pixel(0)), pixel(1), 1), pixel(2), 2), pixel(3), 3);
  };
  return join(four(0), four(4));
}

// Byte c of every pixel, zero-extended to its 32-bit lane.
inline __m256i pick_byte(char c) {
  const char z = -128;
  return _mm256_setr_epi8(c, z, z, z, 4 + c, z, z, z, 8 + c, z, z, z, 12 + c, z, z, z, c, z, z, z, 4 + c, z, z, z, 8 + c, z,
                          z, z, 12 + c, z, z, z);
}

// The blended colour bytes of eight pixels (see blend_channel), clamped and packed in
// pixel order; the neighbours and DX come in paired order, dy holds the weights of pixels
// 0 1 4 5 and 2 3 6 7.
inline __m256i blend_pixels(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i DX, const __m256d dy[2]) {
  return pack_pixels(blend_channel(p00, p10, p01, p11, pick_byte(0), DX, dy),
                     blend_channel(p00, p10, p01, p11, pick_byte(1), DX, dy),
                     blend_channel(p00, p10, p01, p11, pick_byte(2), DX, dy));
}

// The register's width and the operations on it that have no generic vector form, for
// the passes written once over both instruction sets. Packs work within each 128-bit
// half, as simd::widen does.
struct Set : simd::Register<32> {
  static Bytes add_saturating(Bytes x, Bytes p) { return as<Bytes>(_mm256_adds_epu8(raw(x), raw(p))); }
  static Bytes subtract_saturating(Bytes x, Bytes p) { return as<Bytes>(_mm256_subs_epu8(raw(x), raw(p))); }
  // 16-bit lanes back to bytes, clamped to 0..255, in the order simd::widen took them.
  static Bytes narrow_saturating(auto low, auto high) { return as<Bytes>(_mm256_packus_epi16(raw(low), raw(high))); }
  // The high halves of the signed 16-bit products.
  static Shorts multiply_high(Shorts x, Shorts m) { return as<Shorts>(_mm256_mulhi_epi16(raw(x), raw(m))); }
  // The sign bits of the 32-bit lanes, lane 0 in bit 0.
  static int lane_signs(auto v) { return _mm256_movemask_ps(_mm256_castsi256_ps(raw(v))); }
};

}  // namespace effects::avx2
