#pragma once
// The shape of a kernel set of the families whose passes write the work buffer from
// another buffer around a fixed point (centred_pass.h): the rotation
// (rotation_kernels.h) and the magnifier (magnify_kernels.h), each a nearest-pixel pass
// and a bilinear one over the family's own setup.
//
// Every kernel set is a faster way to the bytes of the portable one. A family's portable
// passes are its span passes, which compute columns x_first..x_last of row y and serve
// the fast passes for the columns their vectors do not cover; over a whole picture they
// run row by row from the top.
#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects {

template <class Setup>
struct CentredKernels {
  using Pass = void (*)(const Setup& setup);
  using SpanPass = void (*)(const Setup& setup, int y, int x_first, int x_last);

  InstructionSet set;
  Pass nearest;
  Pass smooth;

  // The portable set of the family whose span passes these are.
  template <SpanPass nearest_span, SpanPass smooth_span>
  static constexpr CentredKernels portable() {
    return {InstructionSet::portable, whole_picture<nearest_span>, whole_picture<smooth_span>};
  }

  template <SpanPass span>
  static void whole_picture(const Setup& setup) {
    for (int y = setup.height; y >= 1; --y) span(setup, y, 1, setup.width);
  }
};

}  // namespace effects
