// SSE2 trail pass: key tests four pixels a vector, the baseline of both x86 builds; a pixel's
// channels blended in two registers.
#include <emmintrin.h>

#include <cstdint>

#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/trails_simd_loop.h"
#include "effects/portable/simd/simd_vectors.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

namespace {

struct Blend {
  // Blue and green in one register, red and the fourth byte in the other, each becoming weight * p
  // + (1 - weight) * colour, limited to 0..255 and rounded, halves to even. Limiting first gives the
  // portable bytes: rounding keeps 0, 255 and the order, and max gives its second operand, 0, for a
  // value that is not a number, as the portable limit does. Adding 2^52 then rounds and leaves the
  // whole number in the low 32 bits of each lane.
  static __m128d blended(__m128d channels, const double* doubles) {
    const __m128d v = _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(doubles), channels), _mm_loadu_pd(doubles + 4));
    const __m128d limited = _mm_min_pd(_mm_max_pd(v, _mm_setzero_pd()), _mm_set1_pd(255));
    return _mm_add_pd(limited, _mm_set1_pd(0x1p52));
  }

  static void blend(std::uint8_t* p, const double* doubles) {
    const std::uint32_t pixel = simd::load<std::uint32_t>(p);
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero), zero);
    const __m128d blue_green = blended(_mm_cvtepi32_pd(whole), doubles);
    const __m128d red = blended(_mm_cvtepi32_pd(_mm_unpackhi_epi64(whole, whole)), doubles + 2);
    const __m128i lows = _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(blue_green), _mm_castpd_ps(red), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(lows, zero), zero);
    simd::store(p, (static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) & 0xFFFFFFu) | (pixel & 0xFF000000u));
  }
};

}  // namespace

EFFECTS_SIMD_ENTRY void paint_trail_sse2(const Trail& trail) { TrailPasses<sse2::Set, Blend>::paint_trail(trail); }

}  // namespace effects
