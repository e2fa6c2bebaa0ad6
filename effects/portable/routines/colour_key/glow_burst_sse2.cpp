// SSE2 KeyGlow and RingBurst passes: one pixel's channels as two pairs of doubles, eight pixels
// a key test, two angles a vector.
#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/glow_burst_simd_loop.h"

namespace effects {

namespace {

struct Sse2Ops {
  static constexpr int lanes = 4;

  static unsigned lanes_set(simd::IntLanes<16> lanes) {
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(simd::raw(lanes))));
  }

  static void blend(std::uint8_t* at, const double* weights) {
    const std::uint32_t pixel = pixel_at(at);
    store_channels(at, pixel, blended(channels_of(_mm_cvtsi32_si128(static_cast<int>(pixel))), weights));
  }

  // Two neighbouring pixels, each with its own ring's weights.
  static void blend_pair(std::uint8_t* at, const double* first, const double* second) {
    const __m128i pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    const __m128i low = blended(channels_of(pixels), first);
    const __m128i high = blended(channels_of(_mm_srli_epi64(pixels, 32)), second);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(low, high), low);
    const __m128i fourth_bytes = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const __m128i out = _mm_or_si128(_mm_andnot_si128(fourth_bytes, bytes), _mm_and_si128(fourth_bytes, pixels));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), out);
  }

  static void store_rounded(std::int32_t* at, simd::DoubleLanes<16> v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_cvtpd_epi32(simd::as<__m128d>(v)));
  }

  static void multiply(std::uint8_t* at, double m, std::uint32_t colour) {
    const std::uint32_t pixel = pixel_at(at);
    const __m128i channels = channels_of(_mm_cvtsi32_si128(static_cast<int>(pixel)));
    const __m128d factor = _mm_set1_pd(m);
    const __m128i low = _mm_cvtpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(channels), factor));
    const __m128i high = _mm_cvtpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(upper_pair(channels)), factor));
    const __m128i v = _mm_unpacklo_epi64(low, high);
    const __m128i over = _mm_cmpgt_epi32(v, _mm_set1_epi32(255));
    const __m128i colours = channels_of(_mm_cvtsi32_si128(static_cast<int>(colour)));
    store_channels(at, pixel, _mm_or_si128(_mm_and_si128(over, colours), _mm_andnot_si128(over, v)));
  }

 private:
  static std::uint32_t pixel_at(const std::uint8_t* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, 4);
    return pixel;
  }

  // The four bytes in the low lane of `bytes` as 32-bit lanes.
  static __m128i channels_of(__m128i bytes) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero);
  }

  // Lanes 2 and 3 moved to 0 and 1, where the conversions to double read.
  static __m128i upper_pair(__m128i lanes) { return _mm_shuffle_epi32(lanes, _MM_SHUFFLE(3, 2, 3, 2)); }

  // The blend of one pixel's channel lanes, rounded to whole numbers and limited to 0..255 as
  // the packs that follow leave them (see the limits of a blend in glow_burst_simd_loop.h).
  static __m128i blended(__m128i channels, const double* weights) {
    const __m128d weight = _mm_loadu_pd(weights);
    const auto pair = [weight](__m128i two, const double* offsets) {
      const __m128d v = _mm_add_pd(_mm_mul_pd(weight, _mm_cvtepi32_pd(two)), _mm_loadu_pd(offsets));
      return _mm_cvtpd_epi32(_mm_min_pd(_mm_set1_pd(255), v));
    };
    return _mm_unpacklo_epi64(pair(channels, weights + 4), pair(upper_pair(channels), weights + 6));
  }

  // Channel lanes of 0..255 back into bytes 0 to 2 at `at`; the fourth byte keeps `pixel`'s.
  static void store_channels(std::uint8_t* at, std::uint32_t pixel, __m128i channels) {
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(channels, channels), channels);
    const std::uint32_t out = (static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) & 0xFFFFFF) | (pixel & 0xFF000000);
    std::memcpy(at, &out, 4);
  }
};

}  // namespace

EFFECTS_SIMD_ENTRY void key_glow_sse2(const Glow& glow) { GlowBurstPasses<Sse2Ops>::key_glow(glow); }
EFFECTS_SIMD_ENTRY void ring_burst_sse2(const Burst& burst) { GlowBurstPasses<Sse2Ops>::ring_burst(burst); }

}  // namespace effects
