// SSE2 Swirl: four destination pixels a step (swirl_simd_loop.h), the source points two
// lanes a register, the source pixels loaded one by one.
#include <emmintrin.h>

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
