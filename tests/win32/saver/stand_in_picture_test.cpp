#include "saver/win32/stand_in_picture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/win32/surface.h"
#include "tests/support/win32/pixels.h"

namespace saver {
namespace {

using test_support::Pixels;
using test_support::read_pixels;

constexpr COLORREF kFlat = RGB(0, 0x80, 0x80);
// Two monitors of one size side by side and a third, smaller one below the first; the
// rest of the 128 x 96 surface lies on no monitor.
const std::vector<Area> kMonitors{{0, 0, 64, 48}, {64, 0, 64, 48}, {0, 48, 40, 30}};

Pixels pixels_of(const runtime::Surface& surface, const Area& r) {
  return read_pixels(surface.dc(), r.left, r.top, r.width, r.height);
}

std::size_t colours_in(const Pixels& pixels) { return std::set<COLORREF>(pixels.begin(), pixels.end()).size(); }

TEST(StandInPicture, AFlatPhotographGetsThePictureOnEachMonitorAndNowhereElse) {
  runtime::Surface surface;
  surface.resize(128, 96, kFlat);
  ASSERT_TRUE(replace_blank_photograph(surface.dc(), 128, 96, kMonitors));

  const Pixels first = pixels_of(surface, kMonitors[0]);
  EXPECT_GT(colours_in(first), 50u) << "the first monitor should show a picture, not a flat colour";
  // Each monitor gets the whole picture laid over it, not its slice of one picture over all.
  EXPECT_EQ(pixels_of(surface, kMonitors[1]), first) << "two monitors of one size should show the same picture";
  EXPECT_GT(colours_in(pixels_of(surface, kMonitors[2])), 20u);
  for (const Area& off : {Area{40, 48, 88, 48}, Area{0, 78, 40, 18}}) {
    EXPECT_EQ(pixels_of(surface, off), Pixels(std::size_t(off.width) * off.height, kFlat))
        << "the surface off every monitor should keep its photograph, at " << off.left << "," << off.top;
  }
}

TEST(StandInPicture, APhotographWithAnythingOnItIsLeftAsItIs) {
  struct Case {
    std::string name;
    int x, y;  // the one pixel of another colour
  };
  for (const Case& c : std::vector<Case>{{"the last pixel of the third monitor", 39, 77},
                                         {"the top-right corner of the second monitor", 127, 0}}) {
    runtime::Surface surface;
    surface.resize(128, 96, kFlat);
    SetPixel(surface.dc(), c.x, c.y, RGB(0, 0x80, 0x81));
    const Pixels before = pixels_of(surface, {0, 0, 128, 96});
    EXPECT_FALSE(replace_blank_photograph(surface.dc(), 128, 96, kMonitors)) << c.name;
    EXPECT_EQ(pixels_of(surface, {0, 0, 128, 96}), before) << c.name;
  }
}

}  // namespace
}  // namespace saver
