#pragma once
// Twips and pixels. Outer sizes of windows, and places inside frames, are in twips
// (1440 to the inch); drawing is in pixels. The twips per pixel follow the screen's
// dots per inch: 15 at 96, 10 at 144.
//
// Exact conversions keep fractions; whole pixels round halves to the even neighbour, as
// every whole-number conversion of the forms runtime does, and saturate at the ends of
// int (NaN gives 0), so a strange size never reaches the platform as undefined behaviour.
namespace runtime {

struct Scale {
  double twips_per_pixel_x = 15.0;
  double twips_per_pixel_y = 15.0;

  // A dots-per-inch value that is not positive (a screen that reports none) counts as 96.
  static Scale from_dpi(int dpi_x, int dpi_y);

  double pixels_x(double twips) const { return twips / twips_per_pixel_x; }
  double pixels_y(double twips) const { return twips / twips_per_pixel_y; }
  double twips_x(double pixels) const { return pixels * twips_per_pixel_x; }
  double twips_y(double pixels) const { return pixels * twips_per_pixel_y; }

  int whole_pixels_x(double twips) const;
  int whole_pixels_y(double twips) const;
};

// Rounds halves to even and saturates at the ends of int; NaN gives 0.
int whole_pixels(double pixels);

}  // namespace runtime
