#pragma once
// The one conversion between twips and pixels. The twips per pixel follow the screen's
// dots per inch: 15 at 96, 10 at 144.
//
// Exact conversions keep fractions; whole pixels round halves to the even neighbour, as
// every whole-number conversion of the forms runtime does, and saturate at the ends of
// int (NaN gives 0), so a strange size never reaches the platform as undefined behaviour.
#include "runtime/portable/length.h"

namespace runtime {

struct Scale {
  double twips_per_pixel_x = 15.0;
  double twips_per_pixel_y = 15.0;

  // A dots-per-inch value that is not positive (a screen that reports none) counts as 96.
  static Scale from_dpi(int dpi_x, int dpi_y);

  Pixels pixels_x(Twips twips) const { return Pixels(twips.value / twips_per_pixel_x); }
  Pixels pixels_y(Twips twips) const { return Pixels(twips.value / twips_per_pixel_y); }
  Twips twips_x(Pixels pixels) const { return Twips(pixels.value * twips_per_pixel_x); }
  Twips twips_y(Pixels pixels) const { return Twips(pixels.value * twips_per_pixel_y); }

  int whole_pixels_x(Twips twips) const;
  int whole_pixels_y(Twips twips) const;
};

// Rounds halves to even and saturates at the ends of int; NaN gives 0.
int whole_pixels(Pixels pixels);

}  // namespace runtime
