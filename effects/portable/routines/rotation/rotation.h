#pragma once
// The rotation routine: turns buffer 1 or 3 about a centre into buffer 2.
//
// Arguments as the engine's members pass them: A = centre column as a float (1 is the
// leftmost column), B = centre row as a float, counted downwards from the top row (0 is
// the top row), C = Angle + 360 in degrees. `EffectOp` picks the pass and the source:
//   0 nearest from `UndoBuffer`, 1 bilinear from `UndoBuffer`,
//   2 nearest from `InitialBuffer`, 3 bilinear from `InitialBuffer`; any other value does nothing.
// `EffectColor` is the fill colour of destination pixels whose source is not in the
// picture. Only bytes 0 to 2 of each destination pixel are written; the source is never
// written. W or H below 1 leaves the buffers alone.
//
// Numerical contract: cos and sin of C * (pi / 180) are stored as floats (K, S), so are
// the centre cx = A and the row cy' = H - B; every per-pixel expression is evaluated in
// double precision, left to right, without fused multiply-add, and rounds halves to
// even. Every fast path produces the same bytes as the portable one; a centre that is
// NaN, infinite or huge sends every affected pixel to the fill colour.
#include <cstdint>

#include "effects/portable/engine/effect_params.h"
#include "effects/portable/routines/rotation/rotation_kernels.h"

namespace effects {

// Uses the fastest kernels the processor supports.
void rotation_routine(const EffectParams& params, float A, float B, std::int32_t C);

// Uses the given kernels (tests and benchmarks compare them).
void rotation_routine(const EffectParams& params, float A, float B, std::int32_t C, const RotationKernels& kernels);

}  // namespace effects
