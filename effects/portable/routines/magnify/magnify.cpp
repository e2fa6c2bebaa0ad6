/*
 * Turns one call's arguments into a MagnifySetup and runs one pass of the given kernel set on it,
 * so the buffers, centre and inverse scale are worked out once.
 */
#include "effects/portable/routines/magnify/magnify.h"

#include <cstddef>
#include <limits>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

void magnify_routine(const EffectParams& params, float A, float B, std::int32_t C, const MagnifyKernels& kernels) {
  const int op = params.EffectOp;
  if (params.PicWidth < 1 || params.PicHeight < 1 || (op != 0 && op != 1)) return;

  // The size check has to come first: a negative width would convert to a huge size_t.
  const std::size_t buffer_bytes = static_cast<std::size_t>(params.PicWidth) * 4 * static_cast<std::size_t>(params.PicHeight);
  // With C = 20, s is 0.5; height 100 and B = 30 give cy = 70.
  const MagnifySetup setup{
      {
          .width = params.PicWidth,
          .height = params.PicHeight,
          .source = params.PixelBase + 2 * buffer_bytes,
          .destination = params.PixelBase + buffer_bytes,
          .cx = A,
          .cy = narrow_to_float(static_cast<double>(params.PicHeight) - B),
          .fill = colour_as_pixel_bytes(params.EffectColor),
      },
      C == 0 ? std::numeric_limits<float>::infinity() : narrow_to_float(1.0 / (C / 10.0)),  // s
  };
  (op == 1 ? kernels.smooth : kernels.nearest)(setup);
}

}  // namespace effects
