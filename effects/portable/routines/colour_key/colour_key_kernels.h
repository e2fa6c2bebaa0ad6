#pragma once
// The colour-key routine's line passes and their table, kernel_table<ColourKeyKernels>().
//
// A pass paints, in a picture of `width` x `height` pixels from `pixels` on (layout:
// pixel_layout.h), rows H, H - row_step, ... above 0, and in each of them columns W, W -
// column_step, ... above 0: bytes 0 to 2 of each such pixel take `colour`'s bytes 0 to 2 (as
// colour_as_pixel_bytes makes them), the fourth byte keeps what it had. Steps of 1 paint every row
// or every column: horizontal lines, vertical lines and the dot grid are all such passes. Every
// kernel set gives the portable bytes; a SIMD pass hands what its vectors do not cover to the
// portable one. The x86 sets each live in their own source file, compiled with the flags of their
// instruction set only; none may be called unless the processor supports it, which the table sees
// to.
#include <cstdint>

#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects {

// The picture's sides and both steps are at least 1.
struct Lines {
  std::uint8_t* pixels;
  int width;
  int height;
  int row_step;
  int column_step;
  std::uint32_t colour;
};

using LinesPass = void (*)(const Lines& lines);

struct ColourKeyKernels {
  InstructionSet set;
  LinesPass paint_lines;
};

void paint_lines_portable(const Lines& lines);

inline constexpr ColourKeyKernels portable_colour_key_kernels{InstructionSet::portable, paint_lines_portable};

#if VORTELO_EFFECTS_SSE2
extern const ColourKeyKernels sse2_colour_key_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
extern const ColourKeyKernels avx2_colour_key_kernels;
#endif

}  // namespace effects
