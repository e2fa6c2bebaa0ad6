#pragma once
// The rotation's kernel sets, RotateNearest and RotateSmooth over the setup the rotation
// routine computes once per call, and their table, kernel_table<RotationKernels>().
//
// The x86 sets each live in their own source file, compiled with the flags of their
// instruction set only; none may be called unless the processor supports it, which the
// table sees to.
#include "effects/portable/routines/centred/centred_kernels.h"
#include "effects/portable/routines/centred/centred_pass.h"

namespace effects {

// What one rotation pass needs; the fixed point is the centre.
struct RotationSetup : CentredPass {
  float K;  // cosine of the angle
  float S;  // sine of the angle
};

using RotationKernels = CentredKernels<RotationSetup>;

void RotateNearest_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);
void RotateSmooth_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);

inline constexpr auto portable_rotation_kernels =
    RotationKernels::portable<RotateNearest_span_portable, RotateSmooth_span_portable>();

#if VORTELO_EFFECTS_SSE2
extern const RotationKernels sse2_rotation_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const RotationKernels avx2_rotation_kernels;
#endif

}  // namespace effects
