#pragma once
// Where a window or a windowless control goes, in the whole pixels the system takes.
//
// A design place is given in either unit and says which (twips(...) or pixels(...)): twips
// go through the screen's scale (screen.h), pixels are rounded, halves to even, each length
// on its own. Reading a window's place back gives it in the unit the caller names. These
// are the only conversions between the two units above the portable scale.
#include <windows.h>

#include "runtime/portable/length.h"

namespace runtime {

struct Place {
  int left = 0, top = 0, width = 0, height = 0;

  Place() = default;
  // Already whole pixels: the caller names them, so that a bare rectangle of numbers,
  // which could be in either unit, never becomes a place by accident.
  explicit Place(int left, int top, int width, int height) : left(left), top(top), width(width), height(height) {}
  Place(const PixelRect& rect);
  Place(const TwipsRect& rect);

  friend bool operator==(const Place&, const Place&) = default;
};

// One length as whole pixels, along the screen's x or y axis.
int whole_pixels_x(Twips length);
int whole_pixels_y(Twips length);
int whole_pixels_x(Pixels length);
int whole_pixels_y(Pixels length);

// Whole pixels as twips, along the screen's x or y axis.
Twips twips_x(int pixels);
Twips twips_y(int pixels);

// A rectangle of the system's (left, top, right, bottom) in the unit named.
template <class L>
Rect<L> rect_in(const RECT& rect);

}  // namespace runtime
