// SSE2 rotation passes, the baseline of both x86 builds: four destination pixels a
// step, the portable passes' double expressions two lanes at a time, source pixels
// fetched one by one. Columns left over at the end of a row go to the portable span code.
//
// Faster, not different: the column terms (x - cx) * K and (x - cx) * S are computed
// once per tile of columns and the row terms once per row (rotation_simd_loop.h), the
// same products the portable code forms per pixel. Rounding goes straight to 32-bit
// integers (cvtpd2dq, halves to even): wherever the rounded value is a valid coordinate
// it equals the portable nearbyint, and everything else, NaN and huge values included,
// comes out invalid there too.
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "effects/portable/routines/rotation/rotation_kernels.h"
#include "effects/portable/routines/rotation/rotation_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

namespace {

using Terms = RotationTerms<sse2::Set>;
constexpr int lanes = Terms::lanes;
using Constants = Terms::Constants;
using Row = Terms::Row;

inline __m128d narrow_to_float(__m128d v) { return _mm_cvtps_pd(_mm_cvtpd_ps(v)); }

// Two pairs of 32-bit results in the low halves, as one vector of four.
inline __m128i join(__m128i low, __m128i high) { return _mm_unpacklo_epi64(low, high); }

// first <= v <= last, 32-bit lanes.
inline __m128i between(__m128i v, int first, __m128i last) {
  return _mm_andnot_si128(_mm_or_si128(_mm_cmplt_epi32(v, _mm_set1_epi32(first)), _mm_cmpgt_epi32(v, last)),
                          _mm_set1_epi32(-1));
}

// Pixel index (y - 1) * W + x - 1 of each lane; lanes outside `valid` read pixel 0.
inline void pixel_indices(const RotationSetup& s, __m128i x, __m128i y, __m128i valid, std::size_t index[lanes]) {
  alignas(16) std::int32_t xs[lanes], ys[lanes], ok[lanes];
  _mm_store_si128(reinterpret_cast<__m128i*>(xs), x);
  _mm_store_si128(reinterpret_cast<__m128i*>(ys), y);
  _mm_store_si128(reinterpret_cast<__m128i*>(ok), valid);
  for (int i = 0; i < lanes; ++i) {
    index[i] = ok[i] ? static_cast<std::size_t>(ys[i] - 1) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(xs[i] - 1) : 0;
  }
}

inline __m128i load_pixels(const std::uint8_t* source, const std::size_t index[lanes], std::size_t shift) {
  std::int32_t p[lanes];
  for (int i = 0; i < lanes; ++i) std::memcpy(&p[i], source + (index[i] + shift) * 4, 4);
  return _mm_setr_epi32(p[0], p[1], p[2], p[3]);
}

// The fill colour outside `valid`; bytes 0 to 2 only, the fourth byte kept.
inline void store_colours(const Constants& c, std::uint8_t* out, __m128i colours, __m128i valid) {
  simd::store_colour_bytes(out, _mm_or_si128(_mm_and_si128(valid, colours), _mm_andnot_si128(valid, c.fill)));
}

inline void nearest_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                         const double* times_S, std::uint8_t* out) {
  const __m128i sx =
      join(_mm_cvtpd_epi32(Terms::source_x(c, row, times_K)), _mm_cvtpd_epi32(Terms::source_x(c, row, times_K + 2)));
  const __m128i sy =
      join(_mm_cvtpd_epi32(Terms::source_y(c, row, times_S)), _mm_cvtpd_epi32(Terms::source_y(c, row, times_S + 2)));
  const __m128i valid = _mm_and_si128(between(sx, 1, c.width), between(sy, 1, c.height));
  if (_mm_movemask_epi8(valid) == 0) {
    store_colours(c, out, c.fill, valid);
    return;
  }
  std::size_t index[lanes];
  pixel_indices(s, sx, sy, valid, index);
  store_colours(c, out, load_pixels(s.source, index, 0), valid);
}

inline void smooth_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                        const double* times_S, std::uint8_t* out) {
  const __m128d half_pixel = _mm_set1_pd(0.5);
  __m128d wx[2], wy[2];
  __m128i ix[2], iy[2];
  for (int half = 0; half < 2; ++half) {
    const __m128d fx = narrow_to_float(Terms::source_x(c, row, times_K + 2 * half));
    const __m128d fy = narrow_to_float(Terms::source_y(c, row, times_S + 2 * half));
    ix[half] = _mm_cvtpd_epi32(_mm_sub_pd(fx, half_pixel));
    iy[half] = _mm_cvtpd_epi32(_mm_sub_pd(fy, half_pixel));
    // fx - ix and fy - iy are exact in float already: no further narrowing.
    wx[half] = _mm_sub_pd(fx, _mm_cvtepi32_pd(ix[half]));
    wy[half] = _mm_sub_pd(fy, _mm_cvtepi32_pd(iy[half]));
  }
  const __m128i base_x = join(ix[0], ix[1]);
  const __m128i base_y = join(iy[0], iy[1]);
  const __m128i one = _mm_set1_epi32(1);
  // The base pixel needs a right and an upper neighbour inside the picture.
  const __m128i valid =
      _mm_and_si128(between(base_x, 1, _mm_sub_epi32(c.width, one)), between(base_y, 1, _mm_sub_epi32(c.height, one)));
  if (_mm_movemask_epi8(valid) == 0) {
    store_colours(c, out, c.fill, valid);
    return;
  }
  std::size_t index[lanes];
  pixel_indices(s, base_x, base_y, valid, index);
  const std::size_t up = static_cast<std::size_t>(s.width);
  const __m128i p00 = load_pixels(s.source, index, 0);
  const __m128i p10 = load_pixels(s.source, index, 1);
  const __m128i p01 = load_pixels(s.source, index, up);
  const __m128i p11 = load_pixels(s.source, index, up + 1);
  const __m128i colours = sse2::pack_pixels(sse2::blend_channel(p00, p10, p01, p11, 0, wx, wy),
                                            sse2::blend_channel(p00, p10, p01, p11, 8, wx, wy),
                                            sse2::blend_channel(p00, p10, p01, p11, 16, wx, wy));
  store_colours(c, out, colours, valid);
}

EFFECTS_SIMD_ENTRY void RotateNearest_sse2(const RotationSetup& s) {
  run_tiled_pass<sse2::Set, nearest_step>(s, RotateNearest_span_portable);
}

EFFECTS_SIMD_ENTRY void RotateSmooth_sse2(const RotationSetup& s) { run_smooth_tiled_pass<sse2::Set, smooth_step>(s); }

}  // namespace

const RotationKernels sse2_rotation_kernels{InstructionSet::sse2, RotateNearest_sse2, RotateSmooth_sse2};

}  // namespace effects
