#pragma once
// The SIMD line pass, shared by its source files: in each painted row a whole vector of pixels a
// step, the lanes whose columns the pass paints taking the colour bytes, then the columns after the
// last whole vector by one more vector that ends at the last column. Each column step has a loop of
// its own, whose masks stay in registers, and the stores are aligned: vertical lines merge every
// vector of every row, and with a mask loaded for each vector and half the 32-byte stores splitting
// cache lines they took half as long again as a copy of the picture.
//
// Include only from a SIMD source file. Everything here is a template instantiated with types of
// that file's instruction set only, so no code compiled for one instruction set is shared with
// another file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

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

  // The masks of every vector start: pixel q of the pattern is column q + 1 of a row, or any column
  // `step` further, so the vector at column c takes its mask from pixel (c - 1) % step on and the
  // next ones of its period from a vector's width further each.
  static constexpr int pattern_pixels = lanes * (lanes + 1);
  using Pattern = std::uint8_t[4 * pattern_pixels];

  [[gnu::always_inline]] static Bytes mask_at(const Pattern& pattern, int offset) {
    return simd::load<Bytes>(pattern + 4 * offset);
  }

  [[gnu::always_inline]] static Bytes merged(const std::uint8_t* at, Bytes colours, Bytes painted) {
    return (simd::load<Bytes>(at) & ~painted) | (colours & painted);
  }
  [[gnu::always_inline]] static void merge(std::uint8_t* at, Bytes colours, Bytes painted) {
    simd::store(at, merged(at, colours, painted));
  }

  // The rows of `lines`, at least a vector wide, with a column step of `step`. Painting a pixel
  // twice gives what painting it once does, so a row is covered by an unaligned vector at its first
  // column, vectors aligned to their own size from there, and an unaligned vector ending at its last
  // column: no store splits a cache line, and no pixel is left to the portable pass. The masks of a
  // period of `step` vectors are held in registers, so that each vector is loaded once, merged and
  // stored.
  template <int step>
  static void paint_rows(const Lines& lines, const Pattern& pattern) {
    const int width = lines.width;
    constexpr int period = step * lanes;
    const Bytes colours = simd::as<Bytes>(simd::broadcast<Pixels>(lines.colour));
    // The painted rows in the order of memory, which the processor's prefetch follows best; each
    // pixel comes out the same in any order.
    for (int y = (lines.height - 1) % lines.row_step + 1; y <= lines.height; y += lines.row_step) {
      std::uint8_t* row = lines.pixels + pixel_offset(width, 1, y);
      // Pixels are 4 bytes apart wherever the picture starts; only a start on a multiple of 4 can
      // reach a vector boundary in whole pixels.
      const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(row) % sizeof(Bytes);
      int x = misalignment % 4 == 0 ? static_cast<int>((sizeof(Bytes) - misalignment) % sizeof(Bytes) / 4) : 0;
      const int tail = width - lanes;
      const bool has_head = x > 0;
      const bool has_tail = (width - x) % lanes != 0;
      // The vectors at both ends overlap the aligned ones: merged from the row as it was and
      // stored after them, they give the same bytes, and no load waits on a store it half
      // overlaps.
      const Bytes head = merged(row, colours, mask_at(pattern, 0));
      const Bytes last = merged(row + 4 * tail, colours, mask_at(pattern, tail % step));
      Bytes painted[step];
      for (int j = 0; j < step; ++j) painted[j] = mask_at(pattern, x % step + j * lanes);
      for (; x + period <= width; x += period) {
        for (int j = 0; j < step; ++j) merge(row + 4 * (x + j * lanes), colours, painted[j]);
      }
      for (int j = 0; x + lanes <= width; x += lanes, ++j) merge(row + 4 * x, colours, painted[j]);
      if (has_head) simd::store(row, head);
      if (has_tail) simd::store(row + 4 * tail, last);
    }
  }

  EFFECTS_SIMD_ENTRY static void paint_lines(const Lines& lines) {
    const int step = lines.column_step;
    // Columns further apart than a vector: a vector would hold at most one, which the portable pass
    // writes without reading the others; and a row narrower than a vector.
    if (step > lanes || lines.width < lanes) return paint_lines_portable(lines);
    // Column q + 1 is painted when its distance from the last column is a multiple of step.
    Pattern pattern;
    for (int q = 0; q < pattern_pixels; ++q) {
      const bool painted = (lines.width - (q + 1)) % step == 0;
      for (int c = 0; c < 4; ++c) pattern[4 * q + c] = painted && c < 3 ? 0xFF : 0;
    }
    rows_with_step[step - 1](lines, pattern);
  }

  // paint_rows<step> for every step from 1 to lanes.
  static constexpr auto rows_with_step = []<int... steps>(std::integer_sequence<int, steps...>) {
    return std::array{&paint_rows<steps + 1>...};
  }(std::make_integer_sequence<int, lanes>());
};

}  // namespace effects
