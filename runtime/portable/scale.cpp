/*
 * Turns screen density into twips per pixel and lengths into whole pixels, with both axes sharing
 * one rounding function.
 */
#include "runtime/portable/scale.h"

#include <cmath>
#include <limits>

namespace runtime {
namespace {

double twips_per_pixel(int dpi) { return dpi > 0 ? 1440.0 / dpi : 15.0; }

}  // namespace

Scale Scale::from_dpi(int dpi_x, int dpi_y) { return {twips_per_pixel(dpi_x), twips_per_pixel(dpi_y)}; }

int Scale::whole_pixels_x(Twips twips) const { return whole_pixels(pixels_x(twips)); }
int Scale::whole_pixels_y(Twips twips) const { return whole_pixels(pixels_y(twips)); }

int whole_pixels(Pixels pixels) {
  if (std::isnan(pixels.value)) return 0;
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(pixels.value);
  // Limits are tested before the cast, since converting an out-of-range double is undefined.
  if (rounded <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (rounded >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(rounded);
}

}  // namespace runtime
