#pragma once
// The x86 kernel sets. Each lives in its own source file, compiled with the flags of its
// instruction set only; nothing here may be called unless the processor supports it.
#include "effects/portable/magnify_kernels.h"
#include "effects/portable/rotation_kernels.h"

// Entry points may be reached from callbacks whose stack is only 4-byte aligned on 32-bit
// Windows; SIMD code there must realign it.
#if defined(__i386__)
#define EFFECTS_SIMD_ENTRY __attribute__((force_align_arg_pointer))
#else
#define EFFECTS_SIMD_ENTRY
#endif

namespace effects {

// EFFECTS_SSE2_SET(family) and EFFECTS_AVX2_SET(family): the address of that family's
// set, or nullptr when the build has none.
#if VORTELO_EFFECTS_SSE2
extern const RotationKernels sse2_rotation_kernels;
extern const MagnifyKernels sse2_magnify_kernels;
#define EFFECTS_SSE2_SET(family) (&sse2_##family##_kernels)
#else
#define EFFECTS_SSE2_SET(family) nullptr
#endif
#if VORTELO_EFFECTS_AVX2
extern const RotationKernels avx2_rotation_kernels;
extern const MagnifyKernels avx2_magnify_kernels;
#define EFFECTS_AVX2_SET(family) (&avx2_##family##_kernels)
#else
#define EFFECTS_AVX2_SET(family) nullptr
#endif

}  // namespace effects
