// AVX2 rotation passes: eight destination pixels a group, the portable passes' double
// expressions four lanes at a time, source pixels fetched by plain loads (nearest two
// groups a step, bilinear four). Both ask for the source lines some rows ahead
// (rotation_simd_loop.h). Columns left over at the end of a row go to the portable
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
// blend_channel in avx2_pixels.h.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/rotation/rotation_kernels.h"
#include "effects/portable/routines/rotation/rotation_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

namespace {

using Terms = RotationTerms<avx2::Set>;
using Constants = Terms::Constants;
using Row = Terms::Row;

// 0 <= v < limit for 32-bit lanes, as unsigned comparisons; a wrapped INT_MIN is outside.
inline __m256i below(__m256i v, __m256i limit) {
  const __m256i sign = _mm256_set1_epi32(INT32_MIN);
  return _mm256_cmpgt_epi32(_mm256_xor_si256(limit, sign), _mm256_xor_si256(v, sign));
}

// The start of a step of `groups` groups of eight pixels: g[k] = make(k), each with its
// `valid` lanes and its pixel-order `index`. If no lane of any group lies inside, the
// step's pixels take the fill colour and the answer is false; otherwise the source
// lines the groups will read some rows down are asked for.
template <int groups, class Group, class Make>
inline bool open_groups(const RotationSetup& s, const Constants& c, Group (&g)[groups], std::uint8_t* out, Make make) {
  __m256i any_valid = _mm256_setzero_si256();
  for (int k = 0; k < groups; ++k) {
    g[k] = make(k);
    any_valid = _mm256_or_si256(any_valid, g[k].valid);
  }
  if (_mm256_testz_si256(any_valid, any_valid)) {
    for (int k = 0; k < groups; ++k) simd::store_colour_bytes(out + 32 * k, c.fill);
    return false;
  }
  for (int k = 0; k < groups; ++k) {
    Terms::prefetch_ahead(c, s.source, _mm256_cvtsi256_si32(g[k].index));
    Terms::prefetch_ahead(c, s.source, _mm256_extract_epi32(g[k].index, 4));
  }
  return true;
}

// The base indices of eight pixels and which of them lie inside the picture.
struct NearestGroup {
  __m256i valid;
  __m256i index;  // 0 outside `valid`
};

inline NearestGroup nearest_group(const Constants& c, const Row& row, const double* times_K, const double* times_S) {
  __m128i sx[2], sy[2];
  for (int half = 0; half < 2; ++half) {
    sx[half] = _mm256_cvtpd_epi32(Terms::source_x(c, row, times_K + 4 * half));
    sy[half] = _mm256_cvtpd_epi32(Terms::source_y(c, row, times_S + 4 * half));
  }
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i column = _mm256_sub_epi32(avx2::join(sx[0], sx[1]), one);
  const __m256i line = _mm256_sub_epi32(avx2::join(sy[0], sy[1]), one);
  NearestGroup g;
  g.valid = _mm256_and_si256(below(column, c.width), below(line, c.height));
  g.index = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(line, c.width), column), g.valid);
  return g;
}

// `groups` groups of eight pixels, every group's indices before any load, so that the
// loads of one overlap the arithmetic of the other. Lanes outside read pixel 0, which
// exists, and take the fill colour.
template <int groups>
inline void nearest_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                         const double* times_S, std::uint8_t* out) {
  NearestGroup g[groups];
  const auto make = [&](int k) { return nearest_group(c, row, times_K + 8 * k, times_S + 8 * k); };
  if (!open_groups(s, c, g, out, make)) return;
  for (int k = 0; k < groups; ++k) {
    const __m256i pixels = avx2::load_pixels(s.source, g[k].index);
    simd::store_colour_bytes(out + 32 * k, _mm256_blendv_epi8(c.fill, pixels, g[k].valid));
  }
}

// What the loads and the blend of eight pixels need, from their coordinates.
struct SmoothGroup {
  __m256i valid;  // pixel order
  __m256i index;  // of the base pixel, pixel order; 0 outside `valid`
  __m256i DX;     // paired order
  __m256d dy[2];  // pixels 0 1 4 5 and 2 3 6 7
};

inline SmoothGroup smooth_group(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                                const double* times_S) {
  // Once narrowed to floats, the coordinates are handled eight lanes at a time, in the
  // paired order of the neighbour loads (avx2_pixels.h): fx - 1/2 is exact in float
  // wherever a base pixel can be valid (1 <= fx < 2^23), and rounds to a value whose
  // nearest even whole number is the portable one everywhere else.
  const __m256 fx = avx2::paired_order(_mm256_set_m128(_mm256_cvtpd_ps(Terms::source_x(c, row, times_K + 4)),
                                                       _mm256_cvtpd_ps(Terms::source_x(c, row, times_K))));
  const __m256 fy = avx2::paired_order(_mm256_set_m128(_mm256_cvtpd_ps(Terms::source_y(c, row, times_S + 4)),
                                                       _mm256_cvtpd_ps(Terms::source_y(c, row, times_S))));
  const __m256 half_pixel = _mm256_set1_ps(0.5f);
  const __m256 base_x = _mm256_round_ps(_mm256_sub_ps(fx, half_pixel), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m256 base_y = _mm256_round_ps(_mm256_sub_ps(fy, half_pixel), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  SmoothGroup g;
  // fx - ix and fy - iy are exact in float; times 2^23 the first is a whole number.
  g.DX = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_sub_ps(fx, base_x), _mm256_set1_ps(0x1p23f)));
  const __m256 wy = _mm256_sub_ps(fy, base_y);
  g.dy[0] = _mm256_cvtps_pd(_mm256_castps256_ps128(wy));
  g.dy[1] = _mm256_cvtps_pd(_mm256_extractf128_ps(wy, 1));
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i column = _mm256_sub_epi32(_mm256_cvtps_epi32(base_x), one);
  const __m256i line = _mm256_sub_epi32(_mm256_cvtps_epi32(base_y), one);
  // The base pixel needs a right and an upper neighbour inside the picture.
  const __m256i valid_paired = _mm256_and_si256(below(column, _mm256_sub_epi32(c.width, one)),
                                                below(line, _mm256_set1_epi32(s.height - 1)));
  // Lanes outside read pixel 0 and its neighbours instead.
  g.valid = avx2::paired_order(valid_paired);
  g.index = _mm256_and_si256(avx2::paired_order(_mm256_add_epi32(_mm256_mullo_epi32(line, c.width), column)), g.valid);
  return g;
}

// `groups` groups of eight pixels. Every group's coordinates and loads come before any
// blend, so that the loads of one overlap the arithmetic of another: one group alone is a
// chain from coordinates to index to load to blend that leaves the core waiting.
template <int groups>
inline void smooth_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                        const double* times_S, std::uint8_t* out) {
  SmoothGroup g[groups];
  const auto make = [&](int k) { return smooth_group(s, c, row, times_K + 8 * k, times_S + 8 * k); };
  if (!open_groups(s, c, g, out, make)) return;
  __m256i p[groups][4];
  for (int k = 0; k < groups; ++k) {
    avx2::load_neighbours(s.source, static_cast<std::size_t>(s.width) * 4, g[k].index, p[k][0], p[k][1], p[k][2], p[k][3]);
  }
  for (int k = 0; k < groups; ++k) {
    const __m256i colours = avx2::blend_pixels(p[k][0], p[k][1], p[k][2], p[k][3], g[k].DX, g[k].dy);
    simd::store_colour_bytes(out + 32 * k, _mm256_blendv_epi8(c.fill, colours, g[k].valid));
  }
}

EFFECTS_SIMD_ENTRY void RotateNearest_avx2(const RotationSetup& s) {
  constexpr int groups = 2;
  run_tiled_pass<avx2::Set, nearest_step<1>, groups, nearest_step<groups>>(s, RotateNearest_span_portable);
}

EFFECTS_SIMD_ENTRY void RotateSmooth_avx2(const RotationSetup& s) {
  constexpr int groups = 4;
  run_smooth_tiled_pass<avx2::Set, smooth_step<1>, groups, smooth_step<groups>>(s);
}

}  // namespace

const RotationKernels avx2_rotation_kernels{InstructionSet::avx2, RotateNearest_avx2, RotateSmooth_avx2};

}  // namespace effects
