#pragma once
// The loop of the SIMD rotation passes, shared by their source files: columns in tiles
// whose terms (x - cx) * K and (x - cx) * S are computed once per tile, rows from the
// top, `step` for every group of Vector::lanes pixels, and the portable span code for
// the columns left over at the end of each row.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// that file's own internal types, so no code compiled for one instruction set is shared
// with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/rotation_setup.h"

namespace effects {

inline constexpr int rotation_tile_columns = 256;

// Vector provides lanes, Constants (built from the setup), Row row_terms(constants, y)
// and column_terms(constants, first column, count, times_K, times_S). step(setup,
// constants, row, times_K, times_S, out) writes `lanes` pixels.
template <class Vector, auto step>
void run_tiled_pass(const RotationSetup& s, void (*tail)(const RotationSetup&, int, int, int)) {
  constexpr int tile = rotation_tile_columns;
  static_assert(tile % Vector::lanes == 0);
  const typename Vector::Constants c(s);
  const std::size_t row_bytes = static_cast<std::size_t>(s.width) * 4;
  const int vector_columns = s.width / Vector::lanes * Vector::lanes;
  alignas(32) double times_K[tile];
  alignas(32) double times_S[tile];
  for (int first = 1; first <= vector_columns; first += tile) {
    const int count = vector_columns - first + 1 < tile ? vector_columns - first + 1 : tile;
    Vector::column_terms(c, first, count, times_K, times_S);
    for (int y = s.height; y >= 1; --y) {
      const auto row = Vector::row_terms(c, y);
      std::uint8_t* out = s.destination + static_cast<std::size_t>(y - 1) * row_bytes + static_cast<std::size_t>(first - 1) * 4;
      for (int i = 0; i < count; i += Vector::lanes) {
        step(s, c, row, times_K + i, times_S + i, out + static_cast<std::size_t>(i) * 4);
      }
    }
  }
  if (vector_columns == s.width) return;
  for (int y = s.height; y >= 1; --y) tail(s, y, vector_columns + 1, s.width);
}

}  // namespace effects
