// SSE2 two-pixel passes: four pixels a vector, the baseline of both x86 builds.
#include "effects/portable/palette_kernels_x86.h"
#include "effects/portable/palette_simd_loop.h"
#include "effects/portable/sse2_pixels.h"

namespace effects {

const PaletteKernels sse2_palette_kernels = TwoPixelPasses<ByteVector<sse2::Set>>::kernels(InstructionSet::sse2);

}  // namespace effects
