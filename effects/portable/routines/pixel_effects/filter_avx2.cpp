// AVX2 3 x 3 filters: eight pixels a step (filter_simd_loop.h), the portable pass for
// the columns left over. Unpacking and packing both work within 128-bit halves, so the
// pixels come back in their order. Compiled with -mavx2 only.
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/filter_simd_loop.h"
#include "effects/portable/simd/avx2_pixels.h"

namespace effects {

const FilterKernels avx2_filter_kernels = FilterPasses<avx2::Set>::kernels(InstructionSet::avx2, Swirl_avx2);

}  // namespace effects
