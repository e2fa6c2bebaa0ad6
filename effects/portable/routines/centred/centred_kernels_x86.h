#pragma once
// The x86 kernel sets of the rotation and the magnifier. Each lives in its own source
// file, compiled with the flags of its instruction set only; nothing here may be called
// unless the processor supports it.
#include "effects/portable/routines/centred/centred_kernels.h"
#include "effects/portable/simd/simd_entry.h"

namespace effects {

#if VORTELO_EFFECTS_SSE2
extern const RotationKernels sse2_rotation_kernels;
extern const MagnifyKernels sse2_magnify_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const RotationKernels avx2_rotation_kernels;
extern const MagnifyKernels avx2_magnify_kernels;
#endif

}  // namespace effects
