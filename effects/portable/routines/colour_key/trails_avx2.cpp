// AVX2 trail pass: key tests eight pixels a vector, a pixel's channels blended in one register.
#include <immintrin.h>

#include <cstdint>

#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/trails_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

namespace {

struct Blend {
  // Each channel becomes weight * p + (1 - weight) * colour, limited to 0..255 and rounded, halves
  // to even. Limiting first gives the portable bytes: rounding keeps 0, 255 and the order, and max
  // gives its second operand, 0, for a value that is not a number, as the portable limit does.
  // Adding 2^52 then rounds and leaves the whole number in the low 32 bits of each lane.
  static void blend(std::uint8_t* p, const double* doubles) {
    const std::uint32_t pixel = simd::load<std::uint32_t>(p);
    const __m256d channels = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(pixel))));
    const __m256d v = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(doubles), channels), _mm256_loadu_pd(doubles + 4));
    const __m256d limited = _mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(255));
    const __m256i rounded = _mm256_castpd_si256(_mm256_add_pd(limited, _mm256_set1_pd(0x1p52)));
    const __m128i lows = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(rounded, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
    const __m128i bytes = _mm_shuffle_epi8(lows, _mm_setr_epi8(0, 4, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    simd::store(p, static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) | (pixel & 0xFF000000u));
  }
};

}  // namespace

EFFECTS_SIMD_ENTRY void paint_trail_avx2(const Trail& trail) { TrailPasses<avx2::Set, Blend>::paint_trail(trail); }

}  // namespace effects
