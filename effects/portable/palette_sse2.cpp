// SSE2 two-pixel passes: four pixels a vector, the baseline of both x86 builds.
#include <emmintrin.h>

#include "effects/portable/palette_kernels_x86.h"
#include "effects/portable/palette_simd_loop.h"

namespace effects {

namespace {

struct Sse2 {
  static constexpr std::size_t pairs = 2;
  using Value = __m128i;
  static Value broadcast(std::uint32_t P) { return _mm_set1_epi32(static_cast<int>(P)); }
  static Value load(const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
  static void store(std::uint8_t* at, Value v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v); }
  static void finish() {}
};

// The intrinsics are wrapped: their own addresses cannot be taken.
inline __m128i add_saturating(__m128i x, __m128i p) { return _mm_adds_epu8(x, p); }
inline __m128i subtract_saturating(__m128i x, __m128i p) { return _mm_subs_epu8(x, p); }
inline __m128i add_wrapping(__m128i x, __m128i p) { return _mm_add_epi8(x, p); }
inline __m128i subtract_wrapping(__m128i x, __m128i p) { return _mm_sub_epi8(x, p); }
inline __m128i subtract_from(__m128i x, __m128i p) { return _mm_sub_epi8(p, x); }

EFFECTS_SIMD_ENTRY void add_saturating_sse2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Sse2, add_saturating>(bytes, pairs, P, add_saturating_portable);
}
EFFECTS_SIMD_ENTRY void subtract_saturating_sse2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Sse2, subtract_saturating>(bytes, pairs, P, subtract_saturating_portable);
}
EFFECTS_SIMD_ENTRY void add_wrapping_sse2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Sse2, add_wrapping>(bytes, pairs, P, add_wrapping_portable);
}
EFFECTS_SIMD_ENTRY void subtract_wrapping_sse2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Sse2, subtract_wrapping>(bytes, pairs, P, subtract_wrapping_portable);
}
EFFECTS_SIMD_ENTRY void subtract_from_sse2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Sse2, subtract_from>(bytes, pairs, P, subtract_from_portable);
}

}  // namespace

const PaletteKernels sse2_palette_kernels{
    InstructionSet::sse2, add_saturating_sse2, subtract_saturating_sse2,
    add_wrapping_sse2,    subtract_wrapping_sse2, subtract_from_sse2,
};

}  // namespace effects
