// SSE2 line pass: four pixels a vector, the baseline of both x86 builds.
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/lines_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

const ColourKeyKernels sse2_colour_key_kernels = LinePasses<sse2::Set>::kernels(InstructionSet::sse2, paint_trail_sse2);

}  // namespace effects
