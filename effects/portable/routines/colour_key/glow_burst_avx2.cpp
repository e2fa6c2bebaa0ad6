// AVX2 KeyGlow and RingBurst passes: one pixel's channels as four doubles, or a glow row's blue,
// green and red as four pixels in three vectors; sixteen pixels a key test, four angles a vector.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/glow_burst_simd_loop.h"

namespace effects {

namespace {

struct Avx2Ops {
  static constexpr int lanes = 8;

  static unsigned lanes_set(simd::IntLanes<32> lanes) {
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(simd::raw(lanes))));
  }

  static void blend(std::uint8_t* at, const double* weights) {
    const __m128i pixel = _mm_cvtsi32_si128(static_cast<int>(pixel_at(at)));
    const __m128i bytes = narrowed(blended(_mm_cvtepu8_epi32(pixel), weights));
    store_pixel(at, _mm_blendv_epi8(bytes, pixel, fourth_bytes()));
  }

  // Two neighbouring pixels, each with its own ring's weights.
  static void blend_pair(std::uint8_t* at, const double* first, const double* second) {
    const __m128i pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    const __m256i channels = _mm256_cvtepu8_epi32(pixels);
    const __m128i low = blended(_mm256_castsi256_si128(channels), first);
    const __m128i high = blended(_mm256_extracti128_si256(channels, 1), second);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(low, high), low);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_blendv_epi8(bytes, pixels, fourth_bytes()));
  }

  // Four pixels at a time from the row's start, the last four of a row not a multiple of four
  // long overlapping the four before them: they are blended from the bytes read before any
  // store, so the pixels blended twice come out the same both times.
  template <int n, bool limited>
  static void blend_row(std::uint8_t* at, const double* weights, const double* offsets) {
    constexpr int last = n - 4;
    const __m128i tail = load_four(at + 4 * last);
    int i = 0;
    for (; i + 4 <= n; i += 4) blend_four<limited>(at + 4 * i, load_four(at + 4 * i), weights + 3 * i, offsets + 3 * i);
    if (i < n) blend_four<limited>(at + 4 * last, tail, weights + 3 * last, offsets + 3 * last);
  }

  static void store_rounded(std::int32_t* at, simd::DoubleLanes<32> v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm256_cvtpd_epi32(simd::as<__m256d>(v)));
  }

  static void multiply(std::uint8_t* at, double m, std::uint32_t colour) {
    const __m128i pixel = _mm_cvtsi32_si128(static_cast<int>(pixel_at(at)));
    const __m256d p = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(pixel));
    const __m128i v = _mm256_cvtpd_epi32(_mm256_mul_pd(p, _mm256_set1_pd(m)));
    const __m128i over = _mm_cmpgt_epi32(v, _mm_set1_epi32(255));
    const __m128i colours = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(colour)));
    const __m128i bytes = narrowed(_mm_blendv_epi8(v, colours, over));
    store_pixel(at, _mm_blendv_epi8(bytes, pixel, fourth_bytes()));
  }

 private:
  static std::uint32_t pixel_at(const std::uint8_t* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, 4);
    return pixel;
  }

  static void store_pixel(std::uint8_t* at, __m128i bytes) {
    const std::uint32_t pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
    std::memcpy(at, &pixel, 4);
  }

  // The mask of every pixel's fourth byte, which the passes keep.
  static __m128i fourth_bytes() { return _mm_set1_epi32(static_cast<int>(0xFF000000)); }

  // Four lanes of 0..255 as the low four bytes.
  static __m128i narrowed(__m128i lanes) { return _mm_packus_epi16(_mm_packs_epi32(lanes, lanes), lanes); }

  // The blend of four channel lanes, rounded to whole numbers and limited to 0..255 as the packs
  // that follow leave them (see the limits of a blend in glow_burst_simd_loop.h).
  // Without `limited` the caller knows no blend rounds to 2^31 or beyond.
  template <bool limited = true>
  static __m128i blended(__m128i channels, const double* weights, const double* offsets) {
    const __m256d p = _mm256_cvtepi32_pd(channels);
    const __m256d v = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(weights), p), _mm256_loadu_pd(offsets));
    return _mm256_cvtpd_epi32(limited ? _mm256_min_pd(_mm256_set1_pd(255), v) : v);
  }

  // One pixel's channels, with its ring's weights and then its offsets.
  static __m128i blended(__m128i channels, const double* weights) { return blended(channels, weights, weights + 4); }

  static __m128i load_four(const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

  // Four pixels' blue, green and red bytes as twelve lanes, three vectors of four, blended with
  // the lanes' own weights and offsets; the fourth bytes stay as `pixels` holds them.
  template <bool limited>
  static void blend_four(std::uint8_t* at, __m128i pixels, const double* weights, const double* offsets) {
    constexpr char z = -1;  // a zero byte
    const __m128i first = _mm_shuffle_epi8(pixels, _mm_setr_epi8(0, z, z, z, 1, z, z, z, 2, z, z, z, 4, z, z, z));
    const __m128i second = _mm_shuffle_epi8(pixels, _mm_setr_epi8(5, z, z, z, 6, z, z, z, 8, z, z, z, 9, z, z, z));
    const __m128i third = _mm_shuffle_epi8(pixels, _mm_setr_epi8(10, z, z, z, 12, z, z, z, 13, z, z, z, 14, z, z, z));
    const __m128i low = blended<limited>(first, weights, offsets);
    const __m128i middle = blended<limited>(second, weights + 4, offsets + 4);
    const __m128i high = blended<limited>(third, weights + 8, offsets + 8);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(low, middle), _mm_packs_epi32(high, high));
    const __m128i spread = _mm_shuffle_epi8(bytes, _mm_setr_epi8(0, 1, 2, z, 3, 4, 5, z, 6, 7, 8, z, 9, 10, 11, z));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_blendv_epi8(spread, pixels, _mm_set1_epi32(static_cast<int>(0xFF000000))));
  }
};

}  // namespace

EFFECTS_SIMD_ENTRY void key_glow_avx2(const Glow& glow) { GlowBurstPasses<Avx2Ops>::key_glow(glow); }
EFFECTS_SIMD_ENTRY void ring_burst_avx2(const Burst& burst) { GlowBurstPasses<Avx2Ops>::ring_burst(burst); }

}  // namespace effects
