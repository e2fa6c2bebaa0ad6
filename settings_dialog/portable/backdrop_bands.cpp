/*
 * Computes one colour for each row from a sine wave scaled to the height.
 */
#include "settings_dialog/portable/backdrop_bands.h"

#include <cmath>

namespace settings_dialog {

std::vector<BandColour> backdrop_bands(int height, BandTint tint) {
  std::vector<BandColour> rows;
  if (height <= 0) return rows;
  const double a = height / 3.142;
  rows.reserve(std::size_t(height) + 1);
  for (int y = 0; y <= height; ++y) {
    // With height 300, a is about 95.5, so row 150 gives b = 220; adding 30 makes 250, still
    // within a colour byte.
    const int b = int(std::nearbyint(std::fabs(220.0 * std::sin(y / a))));
    rows.push_back(tint == BandTint::Blue ? BandColour{b, b, b + 30} : BandColour{b + 30, b + 30, b + 30});
  }
  return rows;
}

}  // namespace settings_dialog
