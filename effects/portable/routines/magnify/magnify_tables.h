#pragma once
// The source columns and rows of a magnify pass, computed once per call for the fast
// passes: a column's source depends on x alone and a row's on y alone. Built without
// SIMD flags from the same functions as the portable passes (magnify_coordinates.h).
#include <cstdint>
#include <vector>

#include "effects/portable/routines/magnify/magnify_kernels.h"

namespace effects {

// Entry x - 1 of `column` belongs to destination column x, entry y - 1 of `row` to
// destination row y. Sources are 0-based pixel indices, -1 where the pixel takes the
// fill colour.
struct NearestTables {
  std::vector<std::int32_t> column;
  std::vector<std::int32_t> row;
};

// Sources are the 0-based base pixel, -1 where the pixel takes the fill colour; weights
// are those of the next column or row, 0 where the source is -1. `column_weight_units`
// is the weight times 2^23: for a valid base the float weight is a whole multiple of
// 2^-23, so the units are exact.
struct SmoothTables {
  std::vector<std::int32_t> column;
  std::vector<std::int32_t> row;
  std::vector<double> column_weight;
  std::vector<std::int32_t> column_weight_units;
  std::vector<double> row_weight;
};

NearestTables nearest_tables(const MagnifySetup& setup);
SmoothTables smooth_tables(const MagnifySetup& setup);

}  // namespace effects
