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
// blend_channel below, in pixel order rather than the paired order of the magnifier's
// (avx2_pixels.h).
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

// 1 <= v < size in 32-bit lanes, as the unsigned v - 1 < size - 1: both moved by 2^31
// for a signed comparison, which adding 2^31 - 1 does in one step.
inline __m256i before_last(__m256i v, __m256i size) {
  const __m256i move = _mm256_set1_epi32(INT32_MAX);
  return _mm256_cmpgt_epi32(_mm256_add_epi32(size, move), _mm256_add_epi32(v, move));
}

// What the loads and the blend of eight pixels need, from their coordinates, all in
// pixel order: the loads below give that order, so no lane moves across the halves
// until the colours are combined.
struct SmoothGroup {
  __m256i valid;
  __m256i index;  // of the base pixel; 0 outside `valid`
  __m256i DX;     // dx * 2^23
  __m256 wy;
};

inline SmoothGroup smooth_group(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                                const double* times_S) {
  // Once narrowed to floats, the coordinates are handled eight lanes at a time: fx - 1/2
  // is exact in float wherever a base pixel can be valid (1 <= fx < 2^23), and rounds to
  // a value whose nearest even whole number is the portable one everywhere else.
  const __m256 fx = _mm256_set_m128(_mm256_cvtpd_ps(Terms::source_x(c, row, times_K + 4)),
                                    _mm256_cvtpd_ps(Terms::source_x(c, row, times_K)));
  const __m256 fy = _mm256_set_m128(_mm256_cvtpd_ps(Terms::source_y(c, row, times_S + 4)),
                                    _mm256_cvtpd_ps(Terms::source_y(c, row, times_S)));
  const __m256 half_pixel = _mm256_set1_ps(0.5f);
  const __m256 base_x = _mm256_round_ps(_mm256_sub_ps(fx, half_pixel), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  const __m256 base_y = _mm256_round_ps(_mm256_sub_ps(fy, half_pixel), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  SmoothGroup g;
  // fx - ix and fy - iy are exact in float; times 2^23 the first is a whole number.
  g.DX = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_sub_ps(fx, base_x), _mm256_set1_ps(0x1p23f)));
  g.wy = _mm256_sub_ps(fy, base_y);
  const __m256i ix = _mm256_cvtps_epi32(base_x);
  const __m256i iy = _mm256_cvtps_epi32(base_y);
  // The base pixel needs a right and an upper neighbour inside the picture.
  g.valid = _mm256_and_si256(before_last(ix, c.width), before_last(iy, c.height));
  // (iy - 1) * W + ix - 1; lanes outside read pixel 0 and its neighbours instead.
  const __m256i index = _mm256_sub_epi32(_mm256_add_epi32(_mm256_mullo_epi32(iy, c.width), ix), _mm256_set1_epi32(s.width + 1));
  g.index = _mm256_and_si256(index, g.valid);
  return g;
}

// The four source pixels of eight base pixels, in pixel order.
struct Neighbours {
  __m256i p00, p10;  // the base pixels and their right neighbours
  __m256i p01, p11;  // the row above
};

// Each base pixel and its right neighbour are one 8-byte load. Pixels 0 1 with 4 5 and
// 2 3 with 6 7 share registers, so that one in-lane shuffle of the two puts the left
// pixels, and another the right ones, in pixel order. Plain loads beat gathers here.
inline Neighbours load_neighbours(const std::uint8_t* base, std::size_t up, __m256i index) {
  alignas(32) std::uint32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
  // Read back from memory: taken from the register instead, as the compiler would, the
  // eight indices cost six two-part extracts, more than the loads.
  __asm__("" : "+m"(at));
  // Pixels k and k + 1 of the row at `row`, each with its right neighbour.
  const auto two = [&at](const std::uint8_t* row, int k) {
    const __m128d left = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + std::size_t(at[k]) * 4)));
    return _mm_castpd_si128(_mm_loadh_pd(left, reinterpret_cast<const double*>(row + std::size_t(at[k + 1]) * 4)));
  };
  Neighbours n;
  const auto row_pixels = [&two](const std::uint8_t* row, __m256i& left, __m256i& right) {
    const __m256 outer = _mm256_castsi256_ps(_mm256_set_m128i(two(row, 4), two(row, 0)));
    const __m256 inner = _mm256_castsi256_ps(_mm256_set_m128i(two(row, 6), two(row, 2)));
    left = _mm256_castps_si256(_mm256_shuffle_ps(outer, inner, _MM_SHUFFLE(2, 0, 2, 0)));
    right = _mm256_castps_si256(_mm256_shuffle_ps(outer, inner, _MM_SHUFFLE(3, 1, 3, 1)));
  };
  row_pixels(base, n.p00, n.p10);
  row_pixels(base + up, n.p01, n.p11);
  return n;
}

// The weights of the blend in pixel order: DX and 2^23 - DX for the neighbours in
// 32-bit lanes, dy in doubles, pixels 0 to 3 in dy[0] and 4 to 7 in dy[1].
struct BlendWeights {
  __m256i DX, rest;
  __m256d dy[2];
};

inline BlendWeights blend_weights(const SmoothGroup& g) {
  return {g.DX,
          _mm256_sub_epi32(_mm256_set1_epi32(1 << 23), g.DX),
          {_mm256_cvtps_pd(_mm256_castps256_ps128(g.wy)), _mm256_cvtps_pd(_mm256_extractf128_ps(g.wy, 1))}};
}

// One colour byte of eight pixels, the exact integer form of blend_channel in
// avx2_pixels.h: T = top * 2^23 = p00 * (2^23 - DX) + p10 * DX and likewise B, both
// whole numbers in 0 .. 255 * 2^23, and D = B - T, so that T + D * dy is 2^23 times the
// portable sum and adding 1.5 * 2^75 rounds it as the portable pass rounds, leaving the
// whole number in the low 32 bits of each double. With 0 <= dy <= 1, every rounded step
// of T + D * dy stays between T and T + D, and so does the last rounding, to a multiple
// of 2^23: the whole number is a byte, the portable clamp has nothing to do, and bits 8
// to 31 are zero. The low halves of the doubles come back as pixels 0 1 4 5 2 3 6 7.
inline __m256 blend_channel(const Neighbours& n, __m256i pick, const BlendWeights& w) {
  const auto line = [&](__m256i left, __m256i right) {
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_shuffle_epi8(left, pick), w.rest),
                            _mm256_mullo_epi32(_mm256_shuffle_epi8(right, pick), w.DX));
  };
  const __m256i T = line(n.p00, n.p10);
  const __m256i D = _mm256_sub_epi32(line(n.p01, n.p11), T);
  const __m256d magic = _mm256_set1_pd(0x1.8p75);
  __m256d rounded[2];
  for (int half = 0; half < 2; ++half) {
    const __m128i t = half ? _mm256_extracti128_si256(T, 1) : _mm256_castsi256_si128(T);
    const __m128i d = half ? _mm256_extracti128_si256(D, 1) : _mm256_castsi256_si128(D);
    rounded[half] = _mm256_add_pd(_mm256_add_pd(_mm256_cvtepi32_pd(t), _mm256_mul_pd(_mm256_cvtepi32_pd(d), w.dy[half])), magic);
  }
  return _mm256_shuffle_ps(_mm256_castpd_ps(rounded[0]), _mm256_castpd_ps(rounded[1]), _MM_SHUFFLE(2, 0, 2, 0));
}

// Eight blended pixels in pixel order, their fourth bytes 0: swapping the middle 64-bit
// quarters turns the channels' order 0 1 4 5 2 3 6 7 back.
inline __m256i blend_pixels(const Neighbours& n, const SmoothGroup& g) {
  const BlendWeights w = blend_weights(g);
  const __m256i blue = _mm256_castps_si256(blend_channel(n, avx2::pick_byte(0), w));
  const __m256i green = _mm256_castps_si256(blend_channel(n, avx2::pick_byte(1), w));
  const __m256i red = _mm256_castps_si256(blend_channel(n, avx2::pick_byte(2), w));
  const __m256i pixels = _mm256_or_si256(_mm256_or_si256(blue, _mm256_slli_epi32(green, 8)), _mm256_slli_epi32(red, 16));
  return avx2::paired_order(pixels);
}

// `groups` groups of eight pixels. Every group's coordinates come first; then each
// group's loads come one group ahead of its blend, so that the loads of one overlap the
// arithmetic of another (one group alone is a chain from coordinates to index to load
// to blend that leaves the core waiting) while no more than two groups' neighbours are
// held at a time.
template <int groups>
inline void smooth_step(const RotationSetup& s, const Constants& c, const Row& row, const double* times_K,
                        const double* times_S, std::uint8_t* out) {
  SmoothGroup g[groups];
  const auto make = [&](int k) { return smooth_group(s, c, row, times_K + 8 * k, times_S + 8 * k); };
  if (!open_groups(s, c, g, out, make)) return;
  const std::size_t up = static_cast<std::size_t>(s.width) * 4;
  const auto store = [&](int k, const Neighbours& n) {
    simd::store_colour_bytes(out + 32 * k, _mm256_blendv_epi8(c.fill, blend_pixels(n, g[k]), g[k].valid));
  };
  Neighbours ahead = load_neighbours(s.source, up, g[0].index);
#pragma GCC unroll 8
  for (int k = 1; k < groups; ++k) {
    const Neighbours next = load_neighbours(s.source, up, g[k].index);
    store(k - 1, ahead);
    ahead = next;
  }
  store(groups - 1, ahead);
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
