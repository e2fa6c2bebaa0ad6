// AVX2 Swirl: eight destination pixels a step (swirl_simd_loop.h), the source points four
// lanes a register, the source pixels fetched by a masked gather. Compiled with -mavx2
// only (no FMA).
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/swirl_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

namespace {

using simd::as;
using simd::raw;

struct SwirlSet : avx2::Set {
  using Ints = SwirlLanes<avx2::Set>::Ints;

  static Ints whole(Doubles low, Doubles high) {
    return as<Ints>(avx2::join(_mm256_cvtpd_epi32(as<__m256d>(low)), _mm256_cvtpd_epi32(as<__m256d>(high))));
  }

  // Four distances a register: the portable pass's square root, division and product.
  static void angles(const SwirlSetup& s, const std::uint32_t* distances, std::size_t count, double* out) {
    const __m256d R = _mm256_set1_pd(s.R), k = _mm256_set1_pd(s.k);
    for (std::size_t i = 0; i < count; i += 4) {
      const __m256d d = _mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(distances + i)));
      _mm256_storeu_pd(out + i, _mm256_mul_pd(_mm256_div_pd(_mm256_sqrt_pd(d), R), k));
    }
  }

  static Ints fetch(const std::uint8_t* source, Ints index, Ints inside, Ints colour) {
    if (_mm256_testz_si256(raw(inside), raw(inside))) return colour;
    return as<Ints>(_mm256_mask_i32gather_epi32(raw(colour), reinterpret_cast<const int*>(source), raw(index),
                                                raw(inside), 4));
  }
};

}  // namespace

EFFECTS_SIMD_ENTRY void Swirl_avx2(const SwirlSetup& s) { run_swirl<SwirlSet>(s); }

}  // namespace effects
