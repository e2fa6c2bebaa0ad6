// AVX2 two-pixel passes: eight pixels a vector. Plain loads and stores only, so no
// 256-bit value is ever spilled to the stack.
#include <immintrin.h>

#include "effects/portable/palette_kernels_x86.h"
#include "effects/portable/palette_simd_loop.h"

namespace effects {

namespace {

struct Avx2 {
  static constexpr std::size_t pairs = 4;
  using Value = __m256i;
  static Value broadcast(std::uint32_t P) { return _mm256_set1_epi32(static_cast<int>(P)); }
  static Value load(const std::uint8_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }
  static void store(std::uint8_t* at, Value v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), v); }
  static void finish() {}
};

// The intrinsics are wrapped: their own addresses cannot be taken.
inline __m256i add_saturating(__m256i x, __m256i p) { return _mm256_adds_epu8(x, p); }
inline __m256i subtract_saturating(__m256i x, __m256i p) { return _mm256_subs_epu8(x, p); }
inline __m256i add_wrapping(__m256i x, __m256i p) { return _mm256_add_epi8(x, p); }
inline __m256i subtract_wrapping(__m256i x, __m256i p) { return _mm256_sub_epi8(x, p); }
inline __m256i subtract_from(__m256i x, __m256i p) { return _mm256_sub_epi8(p, x); }

EFFECTS_SIMD_ENTRY void add_saturating_avx2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Avx2, add_saturating>(bytes, pairs, P, add_saturating_portable);
}
EFFECTS_SIMD_ENTRY void subtract_saturating_avx2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Avx2, subtract_saturating>(bytes, pairs, P, subtract_saturating_portable);
}
EFFECTS_SIMD_ENTRY void add_wrapping_avx2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Avx2, add_wrapping>(bytes, pairs, P, add_wrapping_portable);
}
EFFECTS_SIMD_ENTRY void subtract_wrapping_avx2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Avx2, subtract_wrapping>(bytes, pairs, P, subtract_wrapping_portable);
}
EFFECTS_SIMD_ENTRY void subtract_from_avx2(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Avx2, subtract_from>(bytes, pairs, P, subtract_from_portable);
}

}  // namespace

const PaletteKernels avx2_palette_kernels{
    InstructionSet::avx2, add_saturating_avx2, subtract_saturating_avx2,
    add_wrapping_avx2,    subtract_wrapping_avx2, subtract_from_avx2,
};

}  // namespace effects
