#pragma once
// The kernel sets of the families whose passes write the work buffer from another buffer
// around a fixed point (centred_pass.h): the rotation's RotateNearest and RotateSmooth
// and the magnifier's MagnifyNearest and MagnifySmooth, a nearest-pixel pass and a
// bilinear one over the family's setup, and their tables, kernel_table<RotationKernels>()
// and kernel_table<MagnifyKernels>().
//
// Every kernel set is a faster way to the bytes of the portable one. A family's portable
// passes are its span passes, which compute columns x_first..x_last of row y and serve
// the fast passes for the columns their vectors do not cover; over a whole picture they
// run row by row from the top.
#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"
#include "effects/portable/routines/magnify/magnify_setup.h"
#include "effects/portable/routines/rotation/rotation_setup.h"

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

using RotationKernels = CentredKernels<RotationSetup>;
using MagnifyKernels = CentredKernels<MagnifySetup>;

void RotateNearest_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);
void RotateSmooth_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);
void MagnifyNearest_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);
void MagnifySmooth_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);

inline constexpr auto portable_rotation_kernels =
    RotationKernels::portable<RotateNearest_span_portable, RotateSmooth_span_portable>();
inline constexpr auto portable_magnify_kernels =
    MagnifyKernels::portable<MagnifyNearest_span_portable, MagnifySmooth_span_portable>();

}  // namespace effects
