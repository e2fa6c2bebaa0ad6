#pragma once
// The dialog's backdrop: horizontal bands whose brightness follows half a sine wave from
// the top edge to the bottom edge, dark at both edges and bright at half height. The window
// takes them tinted blue, its input panel as neutral grey.
//
// Contract: for a surface H pixels high, a = H / 3.142 (3.142, not the full pi) and row y,
// 0 <= y <= H (one row past the bottom, which the surface cuts off), has the brightness
// b = |220 sin(y / a)| rounded halves to even. A surface with no height has no rows.
#include <vector>

namespace settings_dialog {

struct BandColour {
  int red, green, blue;
  friend bool operator==(const BandColour&, const BandColour&) = default;
};

enum class BandTint {
  Blue,  // red b, green b, blue b + 30: the window
  Grey,  // b + 30 in all three: the input panel
};

// The colour of every row from the top, for a surface `height` pixels high.
std::vector<BandColour> backdrop_bands(int height, BandTint tint);

}  // namespace settings_dialog
