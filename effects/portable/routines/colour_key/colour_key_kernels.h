#pragma once
// The colour-key routine's passes and their table, kernel_table<ColourKeyKernels>().
//
// A line pass paints, in a picture of `width` x `height` pixels from `pixels` on (layout:
// pixel_layout.h), rows H, H - row_step, ... above 0, and in each of them columns W, W -
// column_step, ... above 0: bytes 0 to 2 of each such pixel take `colour`'s bytes 0 to 2 (as
// colour_as_pixel_bytes makes them), the fourth byte keeps what it had. Steps of 1 paint every row
// or every column: horizontal lines, vertical lines and the dot grid are all such passes. Every
// kernel set gives the portable bytes; a SIMD line pass hands rows narrower than its vectors, and
// column steps wider, to the portable one. The x86 sets each live in their own source file,
// compiled with the flags of their instruction set only; none may be called unless the processor
// supports it, which the table sees to.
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

// KeyGlow: in rows reach + 1 to H - reach, columns reach + 1 to W - reach, each pixel whose
// colour number (blue * 65536 + green * 256 + red) is `key` has its square of side 2 * reach + 1
// blended towards `colour` (as colour_as_pixel_bytes makes it) with the glow_weight of each
// pixel's ring. Pixels are tested in scan order, rows then columns upwards, each test seeing
// every earlier blend.
struct Glow {
  std::uint8_t* pixels;
  int width;
  int height;
  std::uint32_t key;     // EffectColor, whole: with a nonzero top byte no pixel matches
  std::uint32_t colour;
  int reach;             // at least 1
  float A;
  float B;
};

// The weight of ring d (0 the key pixel, reach the outermost) of a glow square. This and
// ring_factor are built without SIMD flags, for every pass to call.
float glow_weight(const Glow& glow, int d);

// RingBurst: rings first_ring to last_ring of `rings` about (centre_x, centre_y); point g of
// ring j lies at (sine[g] * j + centre_x, cosine[g] * j + centre_y) rounded, g from 359 down to
// 1, and multiplies the channels of the pixel there by ring_factor, a channel above 255
// taking `colour`'s. The tables hold sin and cos of g degrees (as the routine computes them)
// at 1 to 359, and a number at 0 that no pass uses, so that vectors may read from 0.
struct Burst {
  std::uint8_t* pixels;
  int width;
  int height;
  std::uint32_t colour;
  double centre_x;       // finite
  double centre_y;
  const double* sine;
  const double* cosine;
  long long first_ring;  // at least 1; none when above last_ring
  long long last_ring;   // at most rings
  long long rings;       // 24 * EffectAmount, at least 24
};

// Ring j's factor, from about 2 for the first ring down to 1 for the last.
double ring_factor(long long j, long long rings);

using GlowPass = void (*)(const Glow& glow);
using BurstPass = void (*)(const Burst& burst);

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
  GlowPass key_glow;
  BurstPass ring_burst;
  TrailPass paint_trail;
};

void paint_lines_portable(const Lines& lines);
void key_glow_portable(const Glow& glow);
void ring_burst_portable(const Burst& burst);
void paint_trail_portable(const Trail& trail);

inline constexpr ColourKeyKernels portable_colour_key_kernels{
    .set = InstructionSet::portable,
    .paint_lines = paint_lines_portable,
    .key_glow = key_glow_portable,
    .ring_burst = ring_burst_portable,
    .paint_trail = paint_trail_portable,
};

#if VORTELO_EFFECTS_SSE2
void key_glow_sse2(const Glow& glow);
void ring_burst_sse2(const Burst& burst);
void paint_trail_sse2(const Trail& trail);
extern const ColourKeyKernels sse2_colour_key_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
void key_glow_avx2(const Glow& glow);
void ring_burst_avx2(const Burst& burst);
void paint_trail_avx2(const Trail& trail);
extern const ColourKeyKernels avx2_colour_key_kernels;
#endif

}  // namespace effects
