// SSE2 magnify passes, the baseline of both x86 builds: four destination pixels a step
// through the per-call column tables (magnify_simd_loop.h), source pixels fetched one
// by one. Columns left over at the end of a row go to the portable span code.
//
// Faster, not different: the source column and row of every destination pixel come from
// the same functions as in the portable passes, once per column and once per row. The
// bilinear blend is the portable double expression two lanes at a time; its rounding
// (cvtpd2dq, halves to even) and the saturating packs give the portable bytes, since
// every blend lies within 0..255.
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "effects/portable/routines/magnify/magnify_kernels.h"
#include "effects/portable/routines/magnify/magnify_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

namespace {

struct Sse2 {
  static constexpr int lanes = 4;

  // The pixel at column `column[i]` of `row` for each lane, or `fallback` where it is -1.
  static __m128i fetch(const std::uint8_t* row, const std::int32_t* column, std::ptrdiff_t shift, std::int32_t fallback) {
    std::int32_t p[lanes];
    for (int i = 0; i < lanes; ++i) {
      p[i] = fallback;
      if (column[i] >= 0) std::memcpy(&p[i], row + (column[i] + shift) * 4, 4);
    }
    return _mm_setr_epi32(p[0], p[1], p[2], p[3]);
  }

  static void nearest(__m128i fill, const std::uint8_t* in, const std::int32_t* column, std::uint8_t* out) {
    simd::store_colour_bytes(out, fetch(in, column, 0, _mm_cvtsi128_si32(fill)));
  }

  static void smooth(__m128i fill, __m128d weight, const std::uint8_t* lower, std::size_t row_bytes,
                     const SmoothTables& tables, int first, std::uint8_t* out) {
    const std::int32_t* column = tables.column.data() + first;
    const __m128i valid = _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(column)), _mm_set1_epi32(-1));
    if (_mm_movemask_epi8(valid) == 0) {
      simd::store_colour_bytes(out, fill);
      return;
    }
    const std::uint8_t* upper = lower + row_bytes;
    const __m128i p00 = fetch(lower, column, 0, 0);
    const __m128i p10 = fetch(lower, column, 1, 0);
    const __m128i p01 = fetch(upper, column, 0, 0);
    const __m128i p11 = fetch(upper, column, 1, 0);
    const __m128d wx[2] = {_mm_loadu_pd(tables.column_weight.data() + first),
                           _mm_loadu_pd(tables.column_weight.data() + first + 2)};
    const __m128d wy[2] = {weight, weight};
    const __m128i colours = sse2::pack_pixels(sse2::blend_channel(p00, p10, p01, p11, 0, wx, wy),
                                              sse2::blend_channel(p00, p10, p01, p11, 8, wx, wy),
                                              sse2::blend_channel(p00, p10, p01, p11, 16, wx, wy));
    simd::store_colour_bytes(out, _mm_or_si128(_mm_and_si128(valid, colours), _mm_andnot_si128(valid, fill)));
  }
};

EFFECTS_SIMD_ENTRY void MagnifyNearest_sse2(const MagnifySetup& s) { run_nearest_rows<Sse2>(s); }

EFFECTS_SIMD_ENTRY void MagnifySmooth_sse2(const MagnifySetup& s) { run_smooth_rows<Sse2>(s); }

}  // namespace

const MagnifyKernels sse2_magnify_kernels{InstructionSet::sse2, MagnifyNearest_sse2, MagnifySmooth_sse2};

}  // namespace effects
