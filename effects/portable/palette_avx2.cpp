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

  static Value add_saturating(Value x, Value p) { return _mm256_adds_epu8(x, p); }
  static Value subtract_saturating(Value x, Value p) { return _mm256_subs_epu8(x, p); }
  static Value add_wrapping(Value x, Value p) { return _mm256_add_epi8(x, p); }
  static Value subtract_wrapping(Value x, Value p) { return _mm256_sub_epi8(x, p); }
  static Value subtract_from(Value x, Value p) { return _mm256_sub_epi8(p, x); }
};

}  // namespace

const PaletteKernels avx2_palette_kernels = TwoPixelPasses<Avx2>::kernels(InstructionSet::avx2);

}  // namespace effects
