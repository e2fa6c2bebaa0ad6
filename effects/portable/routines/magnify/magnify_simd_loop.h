#pragma once
// The loops of the SIMD magnify passes, shared by their source files. A destination
// row either has no source row, and takes the fill colour, or reads one source row
// (nearest) or two (bilinear) through the per-call column tables; `Vector` handles
// `lanes` pixels a step, and the portable span code the columns left over at the end of
// each row.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// that file's own internal types, so no code compiled for one instruction set is shared
// with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/magnify/magnify_kernels.h"
#include "effects/portable/routines/magnify/magnify_tables.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

// The fill colour in every pixel of a step of `lanes` pixels.
template <class Vector>
simd::IntegerRegister<simd::PixelLanes<Vector::lanes * 4>> fill_register(const MagnifySetup& s) {
  return simd::raw(simd::broadcast<simd::PixelLanes<Vector::lanes * 4>>(s.fill));
}

// The row loop both passes share, from the top row down: a row whose source row is -1
// in `tables` takes the fill colour; any other gets `row_step(y, source row)`, a
// function of (first column from 0, out) for `lanes` pixels. Vector provides lanes.
template <class Vector, class Tables, class RowStep>
void run_rows(const MagnifySetup& s, const Tables& tables, RowStep row_step,
              void (*tail)(const MagnifySetup&, int y, int x_first, int x_last)) {
  const auto fill = fill_register<Vector>(s);
  const std::size_t row_bytes = static_cast<std::size_t>(s.width) * 4;
  const int vector_columns = s.width / Vector::lanes * Vector::lanes;
  for (int y = s.height; y >= 1; --y) {
    std::uint8_t* out = s.destination + static_cast<std::size_t>(y - 1) * row_bytes;
    const std::int32_t source_row = tables.row[static_cast<std::size_t>(y - 1)];
    if (source_row < 0) {
      for (int x = 0; x < vector_columns; x += Vector::lanes) {
        simd::store_colour_bytes(out + static_cast<std::size_t>(x) * 4, fill);
      }
    } else {
      const auto step = row_step(y, s.source + static_cast<std::size_t>(source_row) * row_bytes);
      for (int x = 0; x < vector_columns; x += Vector::lanes) step(x, out + static_cast<std::size_t>(x) * 4);
    }
    if (vector_columns < s.width) tail(s, y, vector_columns + 1, s.width);
  }
}

// Vector also provides nearest(fill, source row, column sources, out).
template <class Vector>
void run_nearest_rows(const MagnifySetup& s) {
  const NearestTables tables = nearest_tables(s);
  const auto fill = fill_register<Vector>(s);
  const auto row_step = [&](int, const std::uint8_t* in) {
    return [&, in](int x, std::uint8_t* out) { Vector::nearest(fill, in, tables.column.data() + x, out); };
  };
  run_rows<Vector>(s, tables, row_step, MagnifyNearest_span_portable);
}

// Vector also provides smooth(fill, row weight in every double lane, lower source row,
// row bytes, tables, first column, out). Invalid lanes read column 0 and its right
// neighbour, so W >= lanes >= 2 is required for the vector steps, which the loop
// ensures.
template <class Vector>
void run_smooth_rows(const MagnifySetup& s) {
  using Doubles = simd::DoubleLanes<Vector::lanes * 4>;
  const SmoothTables tables = smooth_tables(s);
  const auto fill = fill_register<Vector>(s);
  const std::size_t row_bytes = static_cast<std::size_t>(s.width) * 4;
  const auto row_step = [&](int y, const std::uint8_t* lower) {
    return [&, lower, weight = simd::broadcast<Doubles>(tables.row_weight[static_cast<std::size_t>(y - 1)])](
               int x, std::uint8_t* out) { Vector::smooth(fill, weight, lower, row_bytes, tables, x, out); };
  };
  run_rows<Vector>(s, tables, row_step, MagnifySmooth_span_portable);
}

}  // namespace effects
