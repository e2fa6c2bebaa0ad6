#pragma once
// The x86 filter kernel sets. Each lives in its own source file, compiled with the flags
// of its instruction set only; nothing here may be called unless the processor supports
// it.
#include "effects/portable/routines/pixel_effects/filter_kernels.h"

namespace effects {

#if VORTELO_EFFECTS_SSE2
extern const FilterKernels sse2_filter_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const FilterKernels avx2_filter_kernels;
#endif

}  // namespace effects
