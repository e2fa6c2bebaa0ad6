// AVX2 passes: eight pixels a vector. Plain loads and stores only, so no
// 256-bit value is ever spilled to the stack.
#include "effects/portable/simd/avx2_pixels.h"
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_simd_loop.h"

namespace effects {

const PaletteKernels avx2_palette_kernels = palette_kernels_of<ByteVector<avx2::Set>>(InstructionSet::avx2);

}  // namespace effects
