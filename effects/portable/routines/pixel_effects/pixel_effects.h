#pragma once
// The pixel-effects routine: neighbourhood effects from the undo buffer into the work
// buffer, chosen by `EffectOp`:
//   0 Average    mean of 2, 4 or 8 neighbours by `EffectAmount` 1, 2, 4 or 8 (else nothing),
//                per byte on whole pixels, each part rounded down, all four bytes written
//   1 Edges      8 x centre - the 8 neighbours + colour, clamped to 0..255
//   2 Relief     |centre - upper-right neighbour - colour|, at most 255
//   3 RowWave    row y copied from row T(y) of `wave_table`, rounded halves to even
//   4 Emboss     diagonal kernel, halved, plus 50; negative or above 255 takes the colour
//   5 Swirl      rotation whose angle grows with the distance from the centre
// Any other `EffectOp` does nothing. Edges, Relief and Emboss write columns 2..W - 1 and
// rows 2..H - 1 only; pixels a sub-mode does not write keep what the work buffer held.
// Colour bytes come from `EffectColor` (red in its low byte). A picture too small for a
// sub-mode leaves the buffers alone, as does W or H below 1.
//
// Numerical contract: Edges, Relief, Emboss and Average are exact integer arithmetic.
// Swirl evaluates in double precision: R = max(W, H), centre (W \ 2, H \ 2),
// theta = sqrt(dx^2 + dy^2) / R * k with k = pi/2, pi, 3pi/2 or 2pi for amounts 1, 2,
// 4 and other; cos and sin of theta stored as floats; the source rounded halves to even
// and accepted in 2..W - 1 and 2..H - 1 only.
#include <span>

#include "effects/portable/engine/effect_params.h"
#include "effects/portable/routines/pixel_effects/filter_kernels.h"

namespace effects {

// `wave_table` holds T(1) at index 0; RowWave needs at least H entries (the member
// builds max(W, H)) and does nothing with fewer. Other sub-modes do not read it. Edges,
// Relief and Emboss use the fastest filter kernels the processor supports.
void pixel_effects_routine(const EffectParams& params, std::span<const float> wave_table);

// Uses the given filter kernels (tests and benchmarks compare them).
void pixel_effects_routine(const EffectParams& params, std::span<const float> wave_table, const FilterKernels& kernels);

}  // namespace effects
