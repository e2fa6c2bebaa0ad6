// Twips and pixels are different types: what mixes them, or takes a bare number for either,
// does not compile. The checks below are the compiler's; the few run-time cases pin the
// arithmetic the controls rely on.
#include "runtime/portable/length.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "runtime/portable/scale.h"

namespace runtime {
namespace {

template <class A, class B>
concept Addable = requires(A a, B b) { a + b; };
template <class A, class B>
concept Subtractable = requires(A a, B b) { a - b; };
template <class A, class B>
concept Comparable = requires(A a, B b) { a == b; a < b; };
template <class Length>
concept ToPixelsX = requires(Scale scale, Length length) { scale.pixels_x(length); };
template <class Length>
concept ToTwipsX = requires(Scale scale, Length length) { scale.twips_x(length); };
template <class Length>
concept Rounded = requires(Length length) { whole_pixels(length); };

// No unit becomes the other, and no bare number becomes either, without being named.
static_assert(!std::is_convertible_v<Twips, Pixels> && !std::is_convertible_v<Pixels, Twips>);
static_assert(!std::is_constructible_v<Twips, Pixels> && !std::is_constructible_v<Pixels, Twips>);
static_assert(!std::is_convertible_v<double, Twips> && !std::is_convertible_v<int, Pixels>);
static_assert(!std::is_convertible_v<Twips, double> && !std::is_convertible_v<Pixels, int>);
static_assert(!std::is_convertible_v<TwipsRect, PixelRect> && !std::is_convertible_v<PixelRect, TwipsRect>);

// Arithmetic and comparison within one unit; none across.
static_assert(Addable<Twips, Twips> && Addable<Pixels, Pixels>);
static_assert(!Addable<Twips, Pixels> && !Addable<Pixels, Twips>);
static_assert(!Addable<Twips, double> && !Addable<int, Pixels>);
static_assert(Subtractable<Twips, Twips> && !Subtractable<Twips, Pixels> && !Subtractable<Pixels, Twips>);
static_assert(Comparable<Pixels, Pixels> && !Comparable<Twips, Pixels> && !Comparable<Pixels, double>);

// The scale crosses only in the direction its name says; whole pixels come only from pixels.
static_assert(ToPixelsX<Twips> && !ToPixelsX<Pixels> && !ToPixelsX<double>);
static_assert(ToTwipsX<Pixels> && !ToTwipsX<Twips> && !ToTwipsX<double>);
static_assert(Rounded<Pixels> && !Rounded<Twips> && !Rounded<double>);

TEST(Length, ArithmeticStaysInItsUnit) {
  constexpr Twips corner(60), width(1275);
  static_assert(width - 2 * corner == Twips(1155));
  static_assert((width - corner) / 2 == Twips(607.5));
  static_assert(-corner < Twips(0));
  EXPECT_EQ((Pixels(22.5) + Pixels(0.5)).value, 23);
}

TEST(Length, RectanglesReadAsTheDesignWritesThem) {
  constexpr TwipsRect place = twips(120, 180, 1635, 1755);
  static_assert(place.left == Twips(120) && place.top == Twips(180));
  static_assert(place.width == Twips(1635) && place.height == Twips(1755));
  static_assert(pixels(0, 0, 152, 112) == PixelRect{Pixels(0), Pixels(0), Pixels(152), Pixels(112)});
  EXPECT_NE(pixels(0, 0, 152, 112), pixels(0, 0, 152, 113));
}

}  // namespace
}  // namespace runtime
