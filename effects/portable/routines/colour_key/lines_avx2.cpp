// AVX2 line pass: eight pixels a vector. Plain loads and stores only, so no 256-bit value is ever
// spilled to the stack.
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/lines_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

// The family's AVX2 set: these lines and the glow and burst passes of glow_burst_avx2.cpp.
const ColourKeyKernels avx2_colour_key_kernels{
    .set = InstructionSet::avx2,
    .paint_lines = LinePasses<avx2::Set>::paint_lines,
    .key_glow = key_glow_avx2,
    .ring_burst = ring_burst_avx2,
};

}  // namespace effects
