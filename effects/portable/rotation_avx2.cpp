// AVX2 rotation passes: eight destination pixels a step, the portable passes' double
// expressions four lanes at a time, source pixels fetched by a masked gather (nearest) or
// by plain loads (bilinear). Columns left over at the end of a row go to the portable
// span code.
//
// Compiled with -mavx2 only (no FMA). It calls no inline code shared with other files,
// so no AVX2 instruction can reach code that runs on processors without AVX2.
//
// Faster, not different: the column terms (x - cx) * K and (x - cx) * S are computed
// once per tile of columns and the row terms once per row (rotation_simd_loop.h), the
// same products the portable code forms per pixel. Rounding to 32-bit integers (halves
// to even) decides validity: wherever the rounded value is a valid coordinate it equals
// the portable nearbyint, and everything else, NaN and huge values included, comes out
// invalid there too. The bilinear blend is reorganised exactly, as explained at
// blend_channel.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "effects/portable/rotation_kernels_x86.h"
#include "effects/portable/rotation_simd_loop.h"

namespace effects {

namespace {

struct Avx2 {
  static constexpr int lanes = 8;

  struct Constants {
    explicit Constants(const RotationSetup& s)
        : K(_mm256_set1_pd(s.K)),
          S(_mm256_set1_pd(s.S)),
          cx(_mm256_set1_pd(s.cx)),
          cy(_mm256_set1_pd(s.cy)),
          width(_mm256_set1_epi32(s.width)),
          fill(_mm256_set1_epi32(static_cast<int>(s.fill))),
          colour_bytes(_mm256_set1_epi32(0x00FFFFFF)) {}

    __m256d K, S, cx, cy;
    __m256i width, fill, colour_bytes;
  };

  // The parts of both source coordinates that depend on the row only.
  struct Row {
    __m256d dy_times_S;
    __m256d dy_times_K;
  };

  static Row row_terms(const Constants& c, int y) {
    const __m256d dy = _mm256_sub_pd(_mm256_set1_pd(y), c.cy);
    return {_mm256_mul_pd(dy, c.S), _mm256_mul_pd(dy, c.K)};
  }

  static void column_terms(const Constants& c, int first, int count, double* times_K, double* times_S) {
    for (int i = 0; i < count; i += 4) {
      const __m256d dx = _mm256_sub_pd(_mm256_add_pd(_mm256_set1_pd(first + i), _mm256_setr_pd(0, 1, 2, 3)), c.cx);
      _mm256_store_pd(times_K + i, _mm256_mul_pd(dx, c.K));
      _mm256_store_pd(times_S + i, _mm256_mul_pd(dx, c.S));
    }
  }
};

using Constants = Avx2::Constants;
using Row = Avx2::Row;

// (x - cx) * K - (y - cy') * S + cx and (y - cy') * K + (x - cx) * S + cy', in that order.
inline __m256d source_x(const Constants& c, const Row& row, const double* times_K) {
  return _mm256_add_pd(_mm256_sub_pd(_mm256_load_pd(times_K), row.dy_times_S), c.cx);
}
inline __m256d source_y(const Constants& c, const Row& row, const double* times_S) {
  return _mm256_add_pd(_mm256_add_pd(row.dy_times_K, _mm256_load_pd(times_S)), c.cy);
}

inline __m256d narrow_to_float(__m256d v) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(v)); }

// Eight 32-bit results from two four-lane halves.
inline __m256i join(__m128i low, __m128i high) { return _mm256_set_m128i(high, low); }

// 0 <= v < limit for 32-bit lanes, as unsigned comparisons; a wrapped INT_MIN is outside.
inline __m256i below(__m256i v, __m256i limit) {
  const __m256i sign = _mm256_set1_epi32(INT32_MIN);
  return _mm256_cmpgt_epi32(_mm256_xor_si256(limit, sign), _mm256_xor_si256(v, sign));
}

// Bytes 0 to 2 from `colours`, the fourth byte kept from the destination.
inline void store_colours(const Constants& c, std::uint8_t* out, __m256i colours) {
  const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_blendv_epi8(old, colours, c.colour_bytes));
}

inline void nearest_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                         const double* times_S, std::uint8_t* out) {
  __m128i sx[2], sy[2];
  for (int half = 0; half < 2; ++half) {
    sx[half] = _mm256_cvtpd_epi32(source_x(c, row, times_K + 4 * half));
    sy[half] = _mm256_cvtpd_epi32(source_y(c, row, times_S + 4 * half));
  }
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i column = _mm256_sub_epi32(join(sx[0], sx[1]), one);
  const __m256i line = _mm256_sub_epi32(join(sy[0], sy[1]), one);
  const __m256i valid = _mm256_and_si256(below(column, c.width), below(line, _mm256_set1_epi32(s.height)));
  if (_mm256_testz_si256(valid, valid)) {
    store_colours(c, out, c.fill);
    return;
  }
  const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(line, c.width), column);
  store_colours(c, out, _mm256_mask_i32gather_epi32(c.fill, reinterpret_cast<const int*>(s.source), index, valid, 4));
}

// One colour byte of eight pixels, in 32-bit lanes.
//
// The portable blend is top = p00 + (p10 - p00) * dx, bottom likewise, and
// v = top + (bottom - top) * dy in double. For a valid base pixel fx >= 1, so the float
// fx is a multiple of 2^-23 and so is dx = fx - ix, which lies in [0, 1]. Hence top and
// bottom are exact: top = T * 2^-23 with the integer T = p00 * 2^23 + (p10 - p00) * DX,
// DX = dx * 2^23, all within 32 bits, and bottom - top = D * 2^-23 exactly, D = B - T.
// The product D * (dy * 2^-23) is the correctly rounded value of the same real number
// as (bottom - top) * dy, so v comes out bit for bit as in the portable code.
inline __m256i blend_channel(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i pick, __m256i DX,
                             const __m256d dy_scaled[2]) {
  const __m256i c00 = _mm256_shuffle_epi8(p00, pick);
  const __m256i c10 = _mm256_shuffle_epi8(p10, pick);
  const __m256i c01 = _mm256_shuffle_epi8(p01, pick);
  const __m256i c11 = _mm256_shuffle_epi8(p11, pick);
  const __m256i T = _mm256_add_epi32(_mm256_slli_epi32(c00, 23), _mm256_mullo_epi32(_mm256_sub_epi32(c10, c00), DX));
  const __m256i B = _mm256_add_epi32(_mm256_slli_epi32(c01, 23), _mm256_mullo_epi32(_mm256_sub_epi32(c11, c01), DX));
  const __m256i D = _mm256_sub_epi32(B, T);
  const __m256d scale = _mm256_set1_pd(0x1p-23);
  __m128i result[2];
  for (int half = 0; half < 2; ++half) {
    const __m128i t = half ? _mm256_extracti128_si256(T, 1) : _mm256_castsi256_si128(T);
    const __m128i d = half ? _mm256_extracti128_si256(D, 1) : _mm256_castsi256_si128(D);
    const __m256d top = _mm256_mul_pd(_mm256_cvtepi32_pd(t), scale);
    const __m256d v = _mm256_add_pd(top, _mm256_mul_pd(_mm256_cvtepi32_pd(d), dy_scaled[half]));
    result[half] = _mm256_cvtpd_epi32(v);
  }
  return join(result[0], result[1]);
}

// Clamps blue, green and red lanes to 0..255 with saturating packs (the portable clamp
// on whole numbers) and interleaves them into pixels, within each 128-bit half.
inline __m256i pack_pixels(__m256i blue, __m256i green, __m256i red) {
  const __m256i planes =
      _mm256_packus_epi16(_mm256_packs_epi32(blue, green), _mm256_packs_epi32(red, _mm256_setzero_si256()));
  const __m256i pairs = _mm256_unpacklo_epi8(planes, _mm256_srli_si256(planes, 8));
  return _mm256_unpacklo_epi8(pairs, _mm256_srli_si256(pairs, 8));
}

// The four source pixels of each base pixel: (ix, iy), (ix + 1, iy), (ix, iy + 1) and
// (ix + 1, iy + 1), two 8-byte loads a pixel, transposed into one vector for each
// neighbour. Plain loads beat four gathers here.
inline void load_neighbours(const RotationSetup& s, __m256i index, __m256i& p00, __m256i& p10, __m256i& p01,
                            __m256i& p11) {
  alignas(32) std::int32_t at[Avx2::lanes];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
  const std::size_t up = static_cast<std::size_t>(s.width) * 4;
  __m128i pairs[Avx2::lanes];  // p00 p10 p01 p11 of one pixel
  for (int k = 0; k < Avx2::lanes; ++k) {
    const std::uint8_t* lower = s.source + static_cast<std::size_t>(at[k]) * 4;
    pairs[k] = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + up)));
  }
  const __m256i r0 = _mm256_set_m128i(pairs[4], pairs[0]);
  const __m256i r1 = _mm256_set_m128i(pairs[5], pairs[1]);
  const __m256i r2 = _mm256_set_m128i(pairs[6], pairs[2]);
  const __m256i r3 = _mm256_set_m128i(pairs[7], pairs[3]);
  const __m256i low01 = _mm256_unpacklo_epi32(r0, r1);
  const __m256i high01 = _mm256_unpackhi_epi32(r0, r1);
  const __m256i low23 = _mm256_unpacklo_epi32(r2, r3);
  const __m256i high23 = _mm256_unpackhi_epi32(r2, r3);
  p00 = _mm256_unpacklo_epi64(low01, low23);
  p10 = _mm256_unpackhi_epi64(low01, low23);
  p01 = _mm256_unpacklo_epi64(high01, high23);
  p11 = _mm256_unpackhi_epi64(high01, high23);
}

inline void smooth_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                        const double* times_S, std::uint8_t* out) {
  const __m256d half_pixel = _mm256_set1_pd(0.5);
  __m256d dy_scaled[2];
  __m128i ix[2], iy[2], DX[2];
  for (int half = 0; half < 2; ++half) {
    const __m256d fx = narrow_to_float(source_x(c, row, times_K + 4 * half));
    const __m256d fy = narrow_to_float(source_y(c, row, times_S + 4 * half));
    const __m256d base_x = _mm256_round_pd(_mm256_sub_pd(fx, half_pixel), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256d base_y = _mm256_round_pd(_mm256_sub_pd(fy, half_pixel), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    ix[half] = _mm256_cvtpd_epi32(base_x);
    iy[half] = _mm256_cvtpd_epi32(base_y);
    // fx - ix and fy - iy are exact in float already: no further narrowing.
    DX[half] = _mm256_cvtpd_epi32(_mm256_mul_pd(_mm256_sub_pd(fx, base_x), _mm256_set1_pd(0x1p23)));
    dy_scaled[half] = _mm256_mul_pd(_mm256_sub_pd(fy, base_y), _mm256_set1_pd(0x1p-23));
  }
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i column = _mm256_sub_epi32(join(ix[0], ix[1]), one);
  const __m256i line = _mm256_sub_epi32(join(iy[0], iy[1]), one);
  // The base pixel needs a right and an upper neighbour inside the picture.
  const __m256i valid = _mm256_and_si256(below(column, _mm256_sub_epi32(c.width, one)),
                                         below(line, _mm256_set1_epi32(s.height - 1)));
  if (_mm256_testz_si256(valid, valid)) {
    store_colours(c, out, c.fill);
    return;
  }
  // Lanes outside read pixel 0 and its neighbours instead.
  const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(line, c.width), column);
  __m256i p00, p10, p01, p11;
  load_neighbours(s, _mm256_and_si256(index, valid), p00, p10, p01, p11);
  const __m256i DX8 = join(DX[0], DX[1]);
  // Byte c of every pixel, zero-extended to its 32-bit lane.
  const auto pick = [](int c) {
    const char z = -128;
    return _mm256_setr_epi8(c, z, z, z, 4 + c, z, z, z, 8 + c, z, z, z, 12 + c, z, z, z, c, z, z, z, 4 + c, z, z, z,
                            8 + c, z, z, z, 12 + c, z, z, z);
  };
  const __m256i colours = pack_pixels(blend_channel(p00, p10, p01, p11, pick(0), DX8, dy_scaled),
                                      blend_channel(p00, p10, p01, p11, pick(1), DX8, dy_scaled),
                                      blend_channel(p00, p10, p01, p11, pick(2), DX8, dy_scaled));
  store_colours(c, out, _mm256_blendv_epi8(c.fill, colours, valid));
}

EFFECTS_SIMD_ENTRY void RotateNearest_avx2(const RotationSetup& s) {
  run_tiled_pass<Avx2, nearest_step>(s, RotateNearest_span_portable);
}

// Pixel 0's neighbours, read for lanes outside, exist only from 2 x 2 up; smaller
// pictures have no valid base pixel at all.
EFFECTS_SIMD_ENTRY void RotateSmooth_avx2(const RotationSetup& s) {
  if (s.width < 2 || s.height < 2) {
    RotateSmooth_portable(s);
    return;
  }
  run_tiled_pass<Avx2, smooth_step>(s, RotateSmooth_span_portable);
}

}  // namespace

const RotationKernels avx2_rotation_kernels{InstructionSet::avx2, RotateNearest_avx2, RotateSmooth_avx2};

}  // namespace effects
