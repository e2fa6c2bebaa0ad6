// SSE2 3 x 3 filters: four pixels a step (filter_simd_loop.h), the portable pass for the
// columns left over.
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/filter_simd_loop.h"
#include "effects/portable/simd/sse2_pixels.h"

namespace effects {

const FilterKernels sse2_filter_kernels = FilterPasses<sse2::Set>::kernels(InstructionSet::sse2, Swirl_sse2);

}  // namespace effects
