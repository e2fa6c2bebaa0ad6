#pragma once
// The x86 kernel sets. Each lives in its own source file, compiled with the flags of its
// instruction set only; nothing here may be called unless the processor supports it.
#include "effects/portable/rotation_kernels.h"

// Entry points may be reached from callbacks whose stack is only 4-byte aligned on 32-bit
// Windows; SIMD code there must realign it.
#if defined(__i386__)
#define EFFECTS_SIMD_ENTRY __attribute__((force_align_arg_pointer))
#else
#define EFFECTS_SIMD_ENTRY
#endif

namespace effects {

#if VORTELO_EFFECTS_SSE2
extern const RotationKernels sse2_rotation_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const RotationKernels avx2_rotation_kernels;
#endif

}  // namespace effects
