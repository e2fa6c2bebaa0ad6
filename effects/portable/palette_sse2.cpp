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

  static Value add_saturating(Value x, Value p) { return _mm_adds_epu8(x, p); }
  static Value subtract_saturating(Value x, Value p) { return _mm_subs_epu8(x, p); }
  static Value add_wrapping(Value x, Value p) { return _mm_add_epi8(x, p); }
  static Value subtract_wrapping(Value x, Value p) { return _mm_sub_epi8(x, p); }
  static Value subtract_from(Value x, Value p) { return _mm_sub_epi8(p, x); }
};

}  // namespace

const PaletteKernels sse2_palette_kernels = TwoPixelPasses<Sse2>::kernels(InstructionSet::sse2);

}  // namespace effects
