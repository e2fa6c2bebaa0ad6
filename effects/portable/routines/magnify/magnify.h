#pragma once
// The magnify routine: scales the undo buffer about a fixed point into the work buffer.
//
// Arguments as ASM_Magnify passes them: A = fixed column as a float (1 is the leftmost
// column), B = fixed row as a float, counted downwards from the top row (0 is the top
// row), C = the factor in tenths. `EffectOp` 0 samples the nearest pixel, 1 blends four
// bilinearly; any other value does nothing. `EffectColor` is the fill colour of
// destination pixels whose source is not in the picture. Only bytes 0 to 2 of each
// destination pixel are written; the source is never written. W or H below 1 leaves the
// buffers alone.
//
// Numerical contract: s = 1 / (C / 10), cx = A and cy' = H - B are stored as floats
// (C = 0 gives s = +infinity, so every pixel takes the fill colour). A destination pixel
// (x, y) samples (x - cx) * s + cx and (y - cy') * s + cy', evaluated in double
// precision without fused multiply-add; nearest rounds them halves to even and accepts
// 1..W and 1..H; bilinear stores them as floats, takes the base pixel at the rounded
// value less one half and needs it in 1..W - 1 and 1..H - 1, and blends as
// bilinear_blend.h says. Every fast path produces the same bytes as the portable one;
// a centre that is NaN, infinite or huge sends every affected pixel to the fill colour.
#include <cstdint>

#include "effects/portable/engine/effect_params.h"
#include "effects/portable/routines/magnify/magnify_kernels.h"

namespace effects {

// With the given kernels: the engine passes the fastest the processor supports, tests and
// benchmarks each set.
void magnify_routine(const EffectParams& params, float A, float B, std::int32_t C, const MagnifyKernels& kernels);

}  // namespace effects
