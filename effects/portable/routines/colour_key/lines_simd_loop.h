#pragma once
// The SIMD line pass, shared by its source files: in each painted row a whole vector of pixels a
// step, the lanes whose columns the pass paints taking the colour bytes, then the columns after the
// last whole vector by the portable pass.
//
// Include only from a SIMD source file. Everything here is a template instantiated with types of
// that file's instruction set only, so no code compiled for one instruction set is shared with
// another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

// The line pass over the width of Set (sse2_pixels.h, avx2_pixels.h).
template <class Set>
struct LinePasses {
  using Bytes = typename Set::Bytes;
  using Pixels = simd::PixelLanes<sizeof(Bytes)>;
  static constexpr int lanes = sizeof(Bytes) / 4;

  EFFECTS_SIMD_ENTRY static void paint_lines(const Lines& lines) {
    const int step = lines.column_step;
    // Columns further apart than a vector: a vector would hold at most one, which the portable pass
    // writes without reading the others.
    if (step > lanes) return paint_lines_portable(lines);
    const int width = lines.width;
    const int vector_columns = width / lanes * lanes;
    // Vector j of a row paints the same lanes as vector j + step, so the masks of the first `step`
    // vectors serve every row: lane i of vector j is column j * lanes + i + 1, painted when its
    // distance from the last column is a multiple of step. Kept as bytes, so that the loop loads
    // them rather than counting in a chain of its own.
    std::uint8_t masks[lanes][4 * lanes];
    for (int j = 0; j < step; ++j) {
      for (int i = 0; i < lanes; ++i) {
        const bool painted = (width - (j * lanes + i + 1)) % step == 0;
        for (int c = 0; c < 4; ++c) masks[j][4 * i + c] = painted && c < 3 ? 0xFF : 0;
      }
    }
    const Bytes colours = simd::as<Bytes>(simd::broadcast<Pixels>(lines.colour));
    // The portable pass paints what is left of each row from its last column, as this pass would.
    Lines rest = lines;
    rest.width = width - vector_columns;
    rest.height = 1;
    for (int y = lines.height; y > 0; y -= lines.row_step) {
      std::uint8_t* row = lines.pixels + pixel_offset(width, 1, y);
      int j = 0;
      for (int x = 0; x < vector_columns; x += lanes) {
        std::uint8_t* at = row + 4 * x;
        const Bytes painted = simd::load<Bytes>(masks[j]);
        simd::store(at, (simd::load<Bytes>(at) & ~painted) | (colours & painted));
        j = j + 1 == step ? 0 : j + 1;
      }
      if (rest.width > 0) {
        rest.pixels = row + 4 * vector_columns;
        paint_lines_portable(rest);
      }
    }
  }

  // The set's kernels, with its trail pass (trails_simd_loop.h).
  static constexpr ColourKeyKernels kernels(InstructionSet set, TrailPass paint_trail) {
    return {set, paint_lines, paint_trail};
  }
};

}  // namespace effects
