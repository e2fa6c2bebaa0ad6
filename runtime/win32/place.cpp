/*
 * Converts lengths between design units and whole pixels. Twips pass through the shared scale from
 * screen_scale(), while pixel lengths are only rounded and never touch it. The rectangle
 * constructors of Place and the twips form of rect_in are built on these per-axis functions.
 */
#include "runtime/win32/place.h"

#include "runtime/win32/screen.h"

namespace runtime {

// Position and size round apart: left 10.4 and width 20.4 give 10 and 20, though the right edge at
// 30.8 lies nearest to 31.
Place::Place(const PixelRect& rect)
    : Place(whole_pixels_x(rect.left), whole_pixels_y(rect.top), whole_pixels_x(rect.width),
            whole_pixels_y(rect.height)) {}

Place::Place(const TwipsRect& rect)
    : Place(whole_pixels_x(rect.left), whole_pixels_y(rect.top), whole_pixels_x(rect.width),
            whole_pixels_y(rect.height)) {}

int whole_pixels_x(Twips length) { return screen_scale().whole_pixels_x(length); }
int whole_pixels_y(Twips length) { return screen_scale().whole_pixels_y(length); }
int whole_pixels_x(Pixels length) { return whole_pixels(length); }
int whole_pixels_y(Pixels length) { return whole_pixels(length); }

Twips twips_x(int pixels) { return screen_scale().twips_x(Pixels(pixels)); }
Twips twips_y(int pixels) { return screen_scale().twips_y(Pixels(pixels)); }

template <>
Rect<Pixels> rect_in(const RECT& rect) {
  return pixels(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

template <>
Rect<Twips> rect_in(const RECT& rect) {
  // The size is the pixel difference converted, not the difference of two converted edges.
  return {twips_x(rect.left), twips_y(rect.top), twips_x(rect.right - rect.left), twips_y(rect.bottom - rect.top)};
}

}  // namespace runtime
