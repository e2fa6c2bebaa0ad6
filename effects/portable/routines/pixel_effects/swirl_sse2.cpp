// SSE2 Swirl: four destination pixels a step (swirl_simd_loop.h), the source points two
// lanes a register, the source pixels loaded one by one.
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/swirl_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

namespace {

using simd::as;
using simd::raw;

struct SwirlSet : sse2::Set {
  using Ints = SwirlLanes<sse2::Set>::Ints;

  static Ints whole(Doubles low, Doubles high) {
    return as<Ints>(_mm_unpacklo_epi64(_mm_cvtpd_epi32(as<__m128d>(low)), _mm_cvtpd_epi32(as<__m128d>(high))));
  }

  // Two distances a register: the portable pass's square root, division and product.
  static void angles(const SwirlSetup& s, const std::uint32_t* distances, std::size_t count, double* out) {
    const __m128d R = _mm_set1_pd(s.R), k = _mm_set1_pd(s.k);
    for (std::size_t i = 0; i < count; i += 2) {
      const __m128d d = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(distances + i)));
      _mm_storeu_pd(out + i, _mm_mul_pd(_mm_div_pd(_mm_sqrt_pd(d), R), k));
    }
  }

  static Ints fetch(const std::uint8_t* source, Ints index, Ints inside, Ints colour) {
    Ints pixels = colour;
    for (int i = 0; i < 4; ++i) {
      if (!inside[i]) continue;
      std::int32_t pixel;
      std::memcpy(&pixel, source + static_cast<std::size_t>(index[i]) * 4, 4);
      pixels[i] = pixel;
    }
    return pixels;
  }
};

}  // namespace

EFFECTS_SIMD_ENTRY void Swirl_sse2(const SwirlSetup& s) { run_swirl<SwirlSet>(s); }

}  // namespace effects
