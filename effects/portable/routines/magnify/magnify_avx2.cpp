// AVX2 magnify passes: eight destination pixels a step through the per-call column
// tables (magnify_simd_loop.h), source pixels fetched by a masked gather (nearest) or by
// gathers of neighbour pairs (bilinear). Columns left over at the end of a row go to the portable span
// code.
//
// Compiled with -mavx2 only (no FMA). It calls no inline code shared with files built
// for other instruction sets, so no AVX2 instruction can reach code that runs on
// processors without AVX2.
//
// Faster, not different: the source column and row of every destination pixel come from
// the same functions as in the portable passes, once per column and once per row. The
// bilinear blend is the rotation's exact reorganisation (blend_channel in avx2_pixels.h):
// for a valid base pixel the weights are whole multiples of 2^-23.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/magnify/magnify_kernels.h"
#include "effects/portable/routines/magnify/magnify_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

namespace {

struct Avx2 {
  static constexpr int lanes = 8;

  static void nearest(__m256i fill, const std::uint8_t* in, const std::int32_t* column, std::uint8_t* out) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column));
    const __m256i valid = _mm256_cmpgt_epi32(index, _mm256_set1_epi32(-1));
    simd::store_colour_bytes(out, _mm256_mask_i32gather_epi32(fill, reinterpret_cast<const int*>(in), index, valid, 4));
  }

  static void smooth(__m256i fill, __m256d weight, const std::uint8_t* lower, std::size_t row_bytes,
                     const SmoothTables& tables, int first, std::uint8_t* out) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tables.column.data() + first));
    const __m256i valid = _mm256_cmpgt_epi32(index, _mm256_set1_epi32(-1));
    if (_mm256_testz_si256(valid, valid)) {
      simd::store_colour_bytes(out, fill);
      return;
    }
    // Lanes outside read column 0 and its right neighbour instead.
    __m256i p00, p10, p01, p11;
    avx2::load_neighbours(lower, row_bytes, _mm256_and_si256(index, valid), p00, p10, p01, p11);
    const __m256i DX = avx2::paired_order(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tables.column_weight_units.data() + first)));
    const __m256d dy[2] = {weight, weight};
    const __m256i colours = avx2::blend_pixels(p00, p10, p01, p11, DX, dy);
    simd::store_colour_bytes(out, _mm256_blendv_epi8(fill, colours, valid));
  }
};

EFFECTS_SIMD_ENTRY void MagnifyNearest_avx2(const MagnifySetup& s) { run_nearest_rows<Avx2>(s); }

EFFECTS_SIMD_ENTRY void MagnifySmooth_avx2(const MagnifySetup& s) { run_smooth_rows<Avx2>(s); }

}  // namespace

const MagnifyKernels avx2_magnify_kernels{InstructionSet::avx2, MagnifyNearest_avx2, MagnifySmooth_avx2};

}  // namespace effects
