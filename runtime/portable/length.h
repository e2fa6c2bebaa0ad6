#pragma once
// Lengths with their unit in the type: twips (1440 to the inch, the unit of design places
// and outer window sizes) and pixels (the unit the system draws and places windows in).
//
// A length of one unit never becomes the other by itself: there is no conversion between
// Twips and Pixels, nor from a bare number, and no arithmetic that mixes them. The one way
// across is a Scale (scale.h), which knows the screen's twips per pixel. Rectangles are
// left, top, width and height in one unit; twips(...) and pixels(...) write them as the
// design does.
#include <compare>

namespace runtime {

template <class Unit>
struct Length {
  double value = 0;

  constexpr Length() = default;
  constexpr explicit Length(double value) : value(value) {}

  friend constexpr Length operator+(Length a, Length b) { return Length(a.value + b.value); }
  friend constexpr Length operator-(Length a, Length b) { return Length(a.value - b.value); }
  friend constexpr Length operator-(Length a) { return Length(-a.value); }
  friend constexpr Length operator*(Length a, double factor) { return Length(a.value * factor); }
  friend constexpr Length operator*(double factor, Length a) { return Length(factor * a.value); }
  friend constexpr Length operator/(Length a, double divisor) { return Length(a.value / divisor); }
  friend constexpr auto operator<=>(Length, Length) = default;
};

struct TwipsUnit {};
struct PixelsUnit {};
using Twips = Length<TwipsUnit>;
using Pixels = Length<PixelsUnit>;

template <class L>
struct Rect {
  L left, top, width, height;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
using TwipsRect = Rect<Twips>;
using PixelRect = Rect<Pixels>;

constexpr TwipsRect twips(double left, double top, double width, double height) {
  return {Twips(left), Twips(top), Twips(width), Twips(height)};
}
constexpr PixelRect pixels(double left, double top, double width, double height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace runtime
