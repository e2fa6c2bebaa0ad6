/*
 * Fills the lookup tables of both magnify passes by running the shared coordinate functions over
 * the destination columns, then over the rows. Those functions count pixels from 1, while the
 * vectors and the stored sources count from 0, so each loop subtracts 1 twice.
 */
#include "effects/portable/routines/magnify/magnify_tables.h"

#include <cstddef>

#include "effects/portable/routines/magnify/magnify_coordinates.h"

namespace effects {

NearestTables nearest_tables(const MagnifySetup& s) {
  NearestTables tables{std::vector<std::int32_t>(static_cast<std::size_t>(s.width)),
                       std::vector<std::int32_t>(static_cast<std::size_t>(s.height))};
  // A result of 0 becomes -1, the mark for the fill colour.
  for (int x = 1; x <= s.width; ++x) tables.column[x - 1] = nearest_source(x, s.cx, s.s, s.width) - 1;
  for (int y = 1; y <= s.height; ++y) tables.row[y - 1] = nearest_source(y, s.cy, s.s, s.height) - 1;
  return tables;
}

SmoothTables smooth_tables(const MagnifySetup& s) {
  const auto columns = static_cast<std::size_t>(s.width);
  const auto rows = static_cast<std::size_t>(s.height);
  SmoothTables tables{std::vector<std::int32_t>(columns), std::vector<std::int32_t>(rows), std::vector<double>(columns),
                      std::vector<std::int32_t>(columns), std::vector<double>(rows)};
  for (int x = 1; x <= s.width; ++x) {
    const BilinearSource source = bilinear_source(x, s.cx, s.s, s.width);
    tables.column[x - 1] = source.base - 1;
    tables.column_weight[x - 1] = source.weight;
    // For a valid base the cast to integer drops nothing: a weight of 0.25 gives 2097152 units.
    tables.column_weight_units[x - 1] = static_cast<std::int32_t>(static_cast<double>(source.weight) * 0x1p23);
  }
  for (int y = 1; y <= s.height; ++y) {
    const BilinearSource source = bilinear_source(y, s.cy, s.s, s.height);
    tables.row[y - 1] = source.base - 1;
    tables.row_weight[y - 1] = source.weight;
  }
  return tables;
}

}  // namespace effects
