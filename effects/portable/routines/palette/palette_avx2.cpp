// AVX2 passes: eight pixels a vector. Plain loads and stores only, so no
// 256-bit value is ever spilled to the stack.
#include "effects/portable/simd/avx2_pixels.h"
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_simd_loop.h"

namespace effects {

namespace {

// The shared vector with greyscale's grey bytes in three instructions where the shared
// form takes twelve: byte products summed in pairs give blue + green and red in the two
// 16-bit halves of a lane, a 16-bit multiply-add gives their sum times kThirdMultiplier
// (at most 765 * 21846, so its third sits alone in byte 2), and a byte shuffle spreads
// byte 2 into bytes 0 to 2 and clears byte 3.
struct Avx2Vector : ByteVector<avx2::Set> {
  static Value grey_bytes(Value x) {
    const __m256i pairs = _mm256_maddubs_epi16(simd::raw(x), _mm256_set1_epi32(0x00010101));
    const __m256i scaled = _mm256_madd_epi16(pairs, _mm256_set1_epi16(kThirdMultiplier));
    const __m128i spread = _mm_setr_epi8(2, 2, 2, -128, 6, 6, 6, -128, 10, 10, 10, -128, 14, 14, 14, -128);
    return simd::as<Value>(_mm256_shuffle_epi8(scaled, _mm256_broadcastsi128_si256(spread)));
  }
};

}  // namespace

const PaletteKernels avx2_palette_kernels = palette_kernels_of<Avx2Vector>(InstructionSet::avx2);

}  // namespace effects
