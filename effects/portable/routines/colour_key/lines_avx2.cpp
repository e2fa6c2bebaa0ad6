// AVX2 line pass: eight pixels a vector. The 32-bit build has eight vector registers, fewer than
// the masks of the widest column step and the colours, so it keeps one on the stack, which the
// pass realigns.
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/routines/colour_key/lines_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

const ColourKeyKernels avx2_colour_key_kernels = LinePasses<avx2::Set>::kernels(InstructionSet::avx2, paint_trail_avx2);

}  // namespace effects
