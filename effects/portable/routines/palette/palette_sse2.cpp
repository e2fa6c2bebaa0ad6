// SSE2 passes: four pixels a vector, the baseline of both x86 builds.
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

namespace {

// The shared vector with greyscale's grey bytes in ten instructions where the shared form
// takes twelve: blue + green and red in the two 16-bit halves of a lane, a 16-bit
// multiply-add for their sum times kThirdMultiplier (at most 765 * 21846, so its third is
// the upper half), and that third shifted into bytes 0 to 2.
struct Sse2Vector : ByteVector<sse2::Set> {
  static Value grey_bytes(Value x) {
    const Value pairs = add_lanes(and_bits(x, bits(0x00FF00FF)), and_bits(shift_right<8>(x), bits(0xFF)));
    const Value third =
        shift_right<16>(simd::as<Value>(_mm_madd_epi16(simd::raw(pairs), _mm_set1_epi16(kThirdMultiplier))));
    return or_bits(or_bits(third, shift_left<8>(third)), shift_left<16>(third));
  }
};

}  // namespace

const PaletteKernels sse2_palette_kernels = palette_kernels_of<Sse2Vector>(InstructionSet::sse2);

}  // namespace effects
