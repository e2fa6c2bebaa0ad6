// AVX2 line pass: eight pixels a vector. The 32-bit build has eight vector registers, fewer than
// the masks of the widest column step and the colours, so it keeps one on the stack, which the
// pass realigns.
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/lines_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

// The family's AVX2 set: these lines, the glow and burst passes of glow_burst_avx2.cpp and the
// trails of trails_avx2.cpp.
const ColourKeyKernels avx2_colour_key_kernels{
    .set = InstructionSet::avx2,
    .paint_lines = LinePasses<avx2::Set>::paint_lines,
    .key_glow = key_glow_avx2,
    .ring_burst = ring_burst_avx2,
    .paint_trail = paint_trail_avx2,
};

}  // namespace effects
