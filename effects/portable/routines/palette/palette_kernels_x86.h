#pragma once
// The x86 palette kernel sets. Each lives in its own source file, compiled with the
// flags of its instruction set only; nothing here may be called unless the processor
// supports it.
#include "effects/portable/routines/palette/palette_kernels.h"

namespace effects {

#if VORTELO_EFFECTS_MMX
extern const PaletteKernels mmx_palette_kernels;
#endif
#if VORTELO_EFFECTS_SSE2
extern const PaletteKernels sse2_palette_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const PaletteKernels avx2_palette_kernels;
#endif

}  // namespace effects
