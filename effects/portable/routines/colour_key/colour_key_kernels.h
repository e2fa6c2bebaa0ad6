#pragma once
// The colour-key routine's line and trail passes and their table, kernel_table<ColourKeyKernels>().
//
// A pass paints, in a picture of `width` x `height` pixels from `pixels` on (layout:
// pixel_layout.h), rows H, H - row_step, ... above 0, and in each of them columns W, W -
// column_step, ... above 0: bytes 0 to 2 of each such pixel take `colour`'s bytes 0 to 2 (as
// colour_as_pixel_bytes makes them), the fourth byte keeps what it had. Steps of 1 paint every row
// or every column: horizontal lines, vertical lines and the dot grid are all such passes. Every
// kernel set gives the portable bytes; a SIMD line pass hands rows narrower than its vectors, and
// column steps wider, to the portable one. The x86 sets each live in their own source file, compiled with the flags of their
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

// A trail pass scans the picture by rows from the bottom, each from its first column, and blends
// the `reach` pixels beyond every key pixel in the direction of the step towards the key colour,
// the farthest first with weight A - B and each nearer one B less (colour_key.h). It works in
// place: a key test sees every blend made before it, so the scan's order is part of the result.
// The scan covers only key pixels whose whole trail lies inside the picture.
struct Trail {
  std::uint8_t* pixels;
  int width;
  int height;
  int step_x;  // one step is 1 or -1, the other 0; y counts up from the bottom row
  int step_y;
  int reach;   // at least 1
  float A;
  float B;
  std::uint32_t key;  // EffectColor, whole: also the colour blended towards
};

// The key pixels a trail pass scans, 1-based and inclusive; empty when first > last.
struct TrailScan {
  int first_x;
  int last_x;
  int first_y;
  int last_y;
};

TrailScan trail_scan(const Trail& trail);

using TrailPass = void (*)(const Trail& trail);

struct ColourKeyKernels {
  InstructionSet set;
  LinesPass paint_lines;
  TrailPass paint_trail;
};

void paint_lines_portable(const Lines& lines);
void paint_trail_portable(const Trail& trail);

inline constexpr ColourKeyKernels portable_colour_key_kernels{InstructionSet::portable, paint_lines_portable,
                                                              paint_trail_portable};

#if VORTELO_EFFECTS_SSE2
extern const ColourKeyKernels sse2_colour_key_kernels;
void paint_trail_sse2(const Trail& trail);
#endif
#if VORTELO_EFFECTS_AVX2
extern const ColourKeyKernels avx2_colour_key_kernels;
void paint_trail_avx2(const Trail& trail);
#endif

}  // namespace effects
