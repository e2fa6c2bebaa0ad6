#pragma once
// The kernels of the pixel-effects routine (arithmetic in pixel_effects.h): the 3 x 3
// filters Edges, Relief and Emboss, one destination row at a time, and Swirl over the
// whole picture (swirl.h); their table is kernel_table<FilterKernels>().
//
// Every kernel set is a faster way to the bytes of the portable one: a SIMD pass hands
// the columns its vectors do not cover to the portable code. Only bytes 0 to 2 of each
// destination pixel are written. The x86 sets each live in their own source file,
// compiled with the flags of their instruction set only; none may be called unless the
// processor supports it, which the table sees to.
#include <cstdint>

#include "effects/portable/routines/pixel_effects/swirl.h"
#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects {

// Row y of a picture at least 3 pixels wide, its neighbours and its destination, each
// pointing at the row's first pixel.
struct FilterRow {
  const std::uint8_t* below;  // source row y - 1
  const std::uint8_t* row;    // source row y
  const std::uint8_t* above;  // source row y + 1
  std::uint8_t* out;          // destination row y
  int width;
  std::uint32_t colour;  // blue, green, red in bytes 0 to 2
};

// Computes columns x_first..x_last, within 2..width - 1.
using FilterPass = void (*)(const FilterRow& row, int x_first, int x_last);

using SwirlPass = void (*)(const SwirlSetup& setup);

struct FilterKernels {
  InstructionSet set;
  FilterPass Edges;
  FilterPass Relief;
  FilterPass Emboss;
  SwirlPass Swirl;
};

void Edges_portable(const FilterRow& row, int x_first, int x_last);
void Relief_portable(const FilterRow& row, int x_first, int x_last);
void Emboss_portable(const FilterRow& row, int x_first, int x_last);

inline constexpr FilterKernels portable_filter_kernels{InstructionSet::portable, Edges_portable, Relief_portable,
                                                       Emboss_portable, Swirl_portable};

#if VORTELO_EFFECTS_SSE2
void Swirl_sse2(const SwirlSetup& setup);
extern const FilterKernels sse2_filter_kernels;
#endif
#if VORTELO_EFFECTS_AVX2
void Swirl_avx2(const SwirlSetup& setup);
extern const FilterKernels avx2_filter_kernels;
#endif

}  // namespace effects
