// SSE2 rotation passes, the baseline of both x86 builds: four destination pixels a
// group, the portable passes' double expressions two lanes at a time, pixel indices in
// vector lanes. The nearest pass fetches source pixels one by one; the bilinear pass
// works on the float coordinates four lanes at a time, fetches each base pixel with its
// right neighbour in one 8-byte load and blends in the exact integer form of the AVX2
// pass, several groups a step with every load before any blend. Both ask for the
// source lines some rows ahead (rotation_simd_loop.h). Columns left over at the end of
// a row go to the portable span code.
//
// Faster, not different: the column terms (x - cx) * K and (x - cx) * S are computed
// once per tile of columns and the row terms once per row (rotation_simd_loop.h), the
// same products the portable code forms per pixel. Rounding goes straight to 32-bit
// integers (cvtpd2dq, cvtps2dq, halves to even): wherever the rounded value is a valid
// coordinate it equals the portable nearbyint, and everything else, NaN and huge values
// included, comes out invalid there too.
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

// Two pairs of 32-bit results in the low halves, as one vector of four.
inline __m128i join(__m128i low, __m128i high) { return _mm_unpacklo_epi64(low, high); }

// 1 <= v <= last in 32-bit lanes; what was not a 32-bit integer came out as INT_MIN.
inline __m128i inside(__m128i v, __m128i last) {
  return _mm_andnot_si128(_mm_cmpgt_epi32(v, last), _mm_cmpgt_epi32(v, _mm_setzero_si128()));
}

// 1 <= v < size in 32-bit lanes, as the unsigned v - 1 < size - 1: both moved by 2^31
// for a signed comparison, which adding 2^31 - 1 does in one step.
inline __m128i before_last(__m128i v, __m128i size) {
  const __m128i move = _mm_set1_epi32(INT32_MAX);
  return _mm_cmpgt_epi32(_mm_add_epi32(size, move), _mm_add_epi32(v, move));
}

// (y - 1) * W + x - 1 in 32-bit lanes of valid coordinates; the products are taken
// modulo 2^32, which is exact for every pixel of a picture that fits in memory.
inline __m128i pixel_index(const RotationSetup& s, __m128i x, __m128i y, __m128i width) {
  const __m128i even = _mm_mul_epu32(y, width);
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(y, 32), width);
  const __m128i products = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(3, 1, 2, 0)),
                                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(3, 1, 2, 0)));
  return _mm_sub_epi32(_mm_add_epi32(products, x), _mm_set1_epi32(s.width + 1));
}

// The pixels at `at`, lanes 0 to 3.
inline __m128i load_pixels(const std::uint8_t* source, const std::int32_t at[lanes]) {
  std::int32_t p[lanes];
  for (int i = 0; i < lanes; ++i) std::memcpy(&p[i], source + std::size_t(at[i]) * 4, 4);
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
  const __m128i valid = _mm_and_si128(inside(sx, c.width), inside(sy, c.height));
  if (_mm_movemask_epi8(valid) == 0) {
    store_colours(c, out, c.fill, valid);
    return;
  }
  // Lanes outside read pixel 0 instead.
  alignas(16) std::int32_t at[lanes];
  _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_and_si128(pixel_index(s, sx, sy, c.width), valid));
  Terms::prefetch_ahead(c, s.source, at[0]);
  store_colours(c, out, load_pixels(s.source, at), valid);
}

// What the loads and the blend of four pixels need, from their coordinates: kept small,
// since a step holds several groups between their loads and their blends.
struct SmoothGroup {
  __m128i valid;
  __m128i index;  // of the base pixel; 0 outside `valid`
  __m128i DX;     // dx * 2^23
  __m128 wy;
};

inline SmoothGroup smooth_group(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K, const double* times_S) {
  // Narrowed to floats, the coordinates are handled four lanes at a time: fx - 1/2 is
  // exact in float wherever a base pixel can be valid (1 <= fx < 2^23), and rounds to a
  // value whose nearest even whole number is the portable one everywhere else; what
  // cannot be a 32-bit integer, NaN included, becomes INT_MIN and so is outside.
  const __m128 fx = _mm_movelh_ps(_mm_cvtpd_ps(Terms::source_x(c, row, times_K)),
                                  _mm_cvtpd_ps(Terms::source_x(c, row, times_K + 2)));
  const __m128 fy = _mm_movelh_ps(_mm_cvtpd_ps(Terms::source_y(c, row, times_S)),
                                  _mm_cvtpd_ps(Terms::source_y(c, row, times_S + 2)));
  const __m128 half_pixel = _mm_set1_ps(0.5f);
  const __m128i base_x = _mm_cvtps_epi32(_mm_sub_ps(fx, half_pixel));
  const __m128i base_y = _mm_cvtps_epi32(_mm_sub_ps(fy, half_pixel));
  SmoothGroup g;
  // fx - ix and fy - iy are exact in float; times 2^23 the first is a whole number.
  g.DX = _mm_cvtps_epi32(_mm_mul_ps(_mm_sub_ps(fx, _mm_cvtepi32_ps(base_x)), _mm_set1_ps(0x1p23f)));
  g.wy = _mm_sub_ps(fy, _mm_cvtepi32_ps(base_y));
  // The base pixel needs a right and an upper neighbour inside the picture.
  g.valid = _mm_and_si128(before_last(base_x, c.width), before_last(base_y, c.height));
  // Lanes outside read pixel 0 and its neighbours instead.
  g.index = _mm_and_si128(pixel_index(s, base_x, base_y, c.width), g.valid);
  return g;
}

// The neighbours of four base pixels as loaded: each base pixel and its right neighbour
// are one 8-byte load, base pixels 0 1 in pairs[0] and 2 3 in pairs[1].
struct RowNeighbours {
  __m128i pairs[2];
};

// The indices come unsigned, as they are (0 outside), so that they widen to addresses
// for free.
inline RowNeighbours row_neighbours(const std::uint8_t* row, const std::uint32_t at[lanes]) {
  RowNeighbours n;
  for (int k = 0; k < 2; ++k) {
    const auto* first = reinterpret_cast<const __m128i*>(row + std::size_t(at[2 * k]) * 4);
    const auto* second = reinterpret_cast<const double*>(row + std::size_t(at[2 * k + 1]) * 4);
    n.pairs[k] = _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(first)), second));
  }
  return n;
}

// The same neighbours as 16-bit pairs (left, right), one register per colour byte.
struct RowPairs {
  __m128i blue, green, red;
};

inline RowPairs row_pairs(const RowNeighbours& n) {
  // Two rounds of byte interleaving gather every left byte, then every right byte,
  // colour by colour in pixel order.
  const __m128i r0 = _mm_unpacklo_epi8(n.pairs[0], n.pairs[1]), r1 = _mm_unpackhi_epi8(n.pairs[0], n.pairs[1]);
  const __m128i left = _mm_unpacklo_epi8(r0, r1), right = _mm_unpackhi_epi8(r0, r1);
  const __m128i blue_green = _mm_unpacklo_epi8(left, right), red_alpha = _mm_unpackhi_epi8(left, right);
  const __m128i zero = _mm_setzero_si128();
  return {_mm_unpacklo_epi8(blue_green, zero), _mm_unpackhi_epi8(blue_green, zero), _mm_unpacklo_epi8(red_alpha, zero)};
}

// The weights of the blend, from DX and wy of a group.
struct BlendWeights {
  __m128i high;  // 16-bit pairs (2^12 - DXh, DXh) of DX = DXh * 2^11 + DXl
  __m128i low;   // 16-bit pairs (-DXl, DXl)
  __m128d dy[2];  // pixels 0 1 and 2 3
};

inline BlendWeights blend_weights(const SmoothGroup& g) {
  const __m128i DXh = _mm_srli_epi32(g.DX, 11);
  const __m128i DXl = _mm_and_si128(g.DX, _mm_set1_epi32(0x7FF));
  return {_mm_sub_epi16(_mm_or_si128(_mm_slli_epi32(DXh, 16), _mm_set1_epi32(1 << 12)), DXh),
          _mm_sub_epi16(_mm_slli_epi32(DXl, 16), DXl),
          {_mm_cvtps_pd(g.wy), _mm_cvtps_pd(_mm_movehl_ps(g.wy, g.wy))}};
}

// p0 * 2^23 + (p1 - p0) * DX for the pairs (p0, p1): two 16-bit multiply-adds, since
// DX needs 24 bits, p0 * (2^12 - DXh) + p1 * DXh shifted by 11 plus (p1 - p0) * DXl.
inline __m128i scaled_line(__m128i pairs, const BlendWeights& w) {
  return _mm_add_epi32(_mm_slli_epi32(_mm_madd_epi16(pairs, w.high), 11), _mm_madd_epi16(pairs, w.low));
}

// One colour byte of four pixels: the portable blend in the exact integer form of
// blend_channel in avx2_pixels.h, T = top * 2^23 and D = (bottom - top) * 2^23, so that
// T + D * dy is 2^23 times the portable sum and adding 1.5 * 2^75 rounds it as the
// portable pass rounds, leaving the whole number in the low 32 bits of each double,
// pixels 0 1 in rounded[0] and 2 3 in rounded[1]. With 0 <= dy <= 1, every rounded step
// of T + D * dy stays between T and T + D, both in 0 .. 255 * 2^23, and the last rounding,
// to a multiple of 2^23, stays in that range too: the whole number is a byte, the
// portable clamp has nothing to do, and bits 8 to 31 are zero.
inline void blend_channel(__m128i lower, __m128i upper, const BlendWeights& w, __m128i rounded[2]) {
  const __m128i T = scaled_line(lower, w);
  const __m128i D = _mm_sub_epi32(scaled_line(upper, w), T);
  const __m128d magic = _mm_set1_pd(0x1.8p75);
  for (int half = 0; half < 2; ++half) {
    const auto part = [half](__m128i v) { return half ? _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)) : v; };
    rounded[half] = _mm_castpd_si128(
        _mm_add_pd(_mm_add_pd(_mm_cvtepi32_pd(part(T)), _mm_mul_pd(_mm_cvtepi32_pd(part(D)), w.dy[half])), magic));
  }
}

// Four blended pixels, their fourth bytes 0.
inline __m128i blend_pixels(const RowNeighbours& lower_row, const RowNeighbours& upper_row, const SmoothGroup& g) {
  const BlendWeights w = blend_weights(g);
  const RowPairs lower = row_pairs(lower_row), upper = row_pairs(upper_row);
  __m128i blue[2], green[2], red[2];
  blend_channel(lower.blue, upper.blue, w, blue);
  blend_channel(lower.green, upper.green, w, green);
  blend_channel(lower.red, upper.red, w, red);
  __m128i pixels[2];
  for (int half = 0; half < 2; ++half) {
    const __m128i blue_green = _mm_or_si128(blue[half], _mm_slli_epi32(green[half], 8));
    pixels[half] = _mm_or_si128(blue_green, _mm_slli_epi32(red[half], 16));
  }
  // The low 32 bits of each 64-bit lane, pixels 0 to 3.
  const __m128 low_halves = _mm_shuffle_ps(_mm_castsi128_ps(pixels[0]), _mm_castsi128_ps(pixels[1]), _MM_SHUFFLE(2, 0, 2, 0));
  return _mm_castps_si128(low_halves);
}

// `groups` groups of four pixels, every group's coordinates and loads before any blend,
// so that the loads of one overlap the arithmetic of another.
template <int groups>
inline void smooth_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                        const double* times_S, std::uint8_t* out) {
  SmoothGroup g[groups];
  __m128i any_valid = _mm_setzero_si128();
  for (int k = 0; k < groups; ++k) {
    g[k] = smooth_group(s, c, row, times_K + lanes * k, times_S + lanes * k);
    any_valid = _mm_or_si128(any_valid, g[k].valid);
  }
  if (_mm_movemask_epi8(any_valid) == 0) {
    for (int k = 0; k < groups; ++k) simd::store_colour_bytes(out + 4 * lanes * k, c.fill);
    return;
  }
  const std::uint8_t* upper_row = s.source + static_cast<std::size_t>(s.width) * 4;
  RowNeighbours lower[groups], upper[groups];
  for (int k = 0; k < groups; ++k) {
    alignas(16) std::uint32_t at[lanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), g[k].index);
    Terms::prefetch_ahead(c, s.source, static_cast<std::int32_t>(at[0]));
    lower[k] = row_neighbours(s.source, at);
    upper[k] = row_neighbours(upper_row, at);
  }
  for (int k = 0; k < groups; ++k) {
    store_colours(c, out + 4 * lanes * k, blend_pixels(lower[k], upper[k], g[k]), g[k].valid);
  }
}

EFFECTS_SIMD_ENTRY void RotateNearest_sse2(const RotationSetup& s) {
  run_tiled_pass<sse2::Set, nearest_step>(s, RotateNearest_span_portable);
}

EFFECTS_SIMD_ENTRY void RotateSmooth_sse2(const RotationSetup& s) {
  // As many groups as the registers hold between loads and blends: 16 of them in the
  // 64-bit build, 8 in the 32-bit one, where a third group only adds spills.
  constexpr int groups = sizeof(void*) == 8 ? 4 : 2;
  run_smooth_tiled_pass<sse2::Set, smooth_step<1>, groups, smooth_step<groups>>(s);
}

}  // namespace

const RotationKernels sse2_rotation_kernels{InstructionSet::sse2, RotateNearest_sse2, RotateSmooth_sse2};

}  // namespace effects
