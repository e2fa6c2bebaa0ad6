/*
 * Turns one call's arguments into a `RotationSetup` and runs one pass over it. The short overload
 * picks the fastest kernels and forwards to the other, which returns before touching a buffer if
 * the size or `EffectOp` is out of range, and otherwise derives the buffers, centre and angle
 * terms the kernel reads.
 */
#include "effects/portable/routines/rotation/rotation.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

void rotation_routine(const EffectParams& params, float A, float B, std::int32_t C) {
  rotation_routine(params, A, B, C, kernel_table<RotationKernels>().fastest());
}

void rotation_routine(const EffectParams& params, float A, float B, std::int32_t C, const RotationKernels& kernels) {
  const int op = params.EffectOp;
  if (params.PicWidth < 1 || params.PicHeight < 1 || op < 0 || op > 3) return;

  const double theta = C * (std::numbers::pi / 180.0);
  // Bytes in one picture: ops 2 and 3 read the picture at `PixelBase`, 0 and 1 the third, and the
  // second is written.
  const std::size_t buffer_bytes = static_cast<std::size_t>(params.PicWidth) * 4 * static_cast<std::size_t>(params.PicHeight);
  const bool from_initial = op >= 2;
  const RotationSetup setup{
      {
          .width = params.PicWidth,
          .height = params.PicHeight,
          .source = params.PixelBase + (from_initial ? 0 : 2 * buffer_bytes),
          .destination = params.PixelBase + buffer_bytes,
          .cx = A,
          .cy = narrow_to_float(static_cast<double>(params.PicHeight) - B),
          .fill = colour_as_pixel_bytes(params.EffectColor),
      },
      static_cast<float>(std::cos(theta)),  // K
      static_cast<float>(std::sin(theta)),  // S
  };
  const bool smooth = (op & 1) != 0;
  (smooth ? kernels.smooth : kernels.nearest)(setup);
}

}  // namespace effects
