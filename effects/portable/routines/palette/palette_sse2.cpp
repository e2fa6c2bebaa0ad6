// SSE2 passes: four pixels a vector, the baseline of both x86 builds.
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

const PaletteKernels sse2_palette_kernels = palette_kernels_of<ByteVector<sse2::Set>>(InstructionSet::sse2);

}  // namespace effects
