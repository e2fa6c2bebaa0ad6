#pragma once
// The magnifier's kernel sets, MagnifyNearest and MagnifySmooth over the setup the
// magnify routine computes once per call, and their table, kernel_table<MagnifyKernels>().
//
// The x86 sets each live in their own source file, compiled with the flags of their
// instruction set only; none may be called unless the processor supports it, which the
// table sees to.
#include "effects/portable/routines/centred/centred_kernels.h"
#include "effects/portable/routines/centred/centred_pass.h"

namespace effects {

// What one magnify pass needs.
struct MagnifySetup : CentredPass {
  float s;  // inverse of the scale
};

using MagnifyKernels = CentredKernels<MagnifySetup>;

void MagnifyNearest_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);
void MagnifySmooth_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);

inline constexpr auto portable_magnify_kernels =
    MagnifyKernels::portable<MagnifyNearest_span_portable, MagnifySmooth_span_portable>();

#if VORTELO_EFFECTS_SSE2
extern const MagnifyKernels sse2_magnify_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const MagnifyKernels avx2_magnify_kernels;
#endif

}  // namespace effects
