// SSE2 line pass: four pixels a vector, the baseline of both x86 builds.
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/lines_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

// The family's SSE2 set: these lines, the glow and burst passes of glow_burst_sse2.cpp and the
// trails of trails_sse2.cpp.
const ColourKeyKernels sse2_colour_key_kernels{
    .set = InstructionSet::sse2,
    .paint_lines = LinePasses<sse2::Set>::paint_lines,
    .key_glow = key_glow_sse2,
    .ring_burst = ring_burst_sse2,
    .paint_trail = paint_trail_sse2,
};

}  // namespace effects
