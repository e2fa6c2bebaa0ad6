#pragma once
// The colour-key routine: draws with a colour, or spreads a key colour, in place on the
// work buffer, chosen by `EffectOp` (0 to 8; every other value runs 9):
//   0 Speckle          pixel (rounded(A * W + 1), rounded(B * H + 1)), each at most W or H
//   1 HorizontalLines  rows H, H - a, ... above 0        a = `EffectAmount`
//   2 VerticalLines    columns W, W - a, ... above 0
//   3 DotGrid          the crossings of those rows and columns
//   4 KeyGlow          the square of reach r around each key pixel blended towards the
//                      colour with f = A - B * (r - d), d the ring
//   5-8 Trails         up, down, left, right: the r pixels beside each key pixel, f from
//                      A - B at the far end down by B a pixel
//   9 RingBurst        rings of radius 1..24a about (A, H - B), channels multiplied by
//                      2 - j / (24a); above 255 takes the colour
// A key pixel's colour number (blue * 65536 + green * 256 + red) equals `EffectColor`
// as a whole 32-bit value. Reach r = (a + 2) \ 2, 5 becoming 4. Sub-modes 4 to 8 work in
// place, scanning rows and then columns upwards, so earlier changes are seen by later
// key tests. Only bytes 0 to 2 are written.
//
// Left open by the class and chosen here: an amount below 1 (sub-modes 1 to 3 and 9) or
// below 0 (4 to 8) changes nothing; a picture smaller than a scan's reach is not scanned;
// a Speckle place below 1 (A or B negative or NaN) sets no pixel; a blend below 0 (when
// f < 0, from r = 10 on) becomes 0.
//
// Numerical contract: in double precision, rounded halves to even. f is stored as a
// float after each step; the blend is f * p + (1 - f) * colour. RingBurst stores
// p = pi / 180 and each ring's factor as floats; point g of ring j lies at
// (sin(g * p) * j + A, cos(g * p) * j + (H - B)), g from 359 down to 1.
#include "effects/portable/engine/effect_params.h"
#include "effects/portable/routines/colour_key/colour_key_kernels.h"

namespace effects {

// With the given kernels: the engine passes the fastest the processor supports, tests and
// benchmarks each set.
void colour_key_routine(const EffectParams& params, float A, float B, const ColourKeyKernels& kernels);

}  // namespace effects
