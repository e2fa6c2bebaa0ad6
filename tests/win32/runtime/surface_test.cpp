// The persistent surface on a screen of 32 bits a pixel: its open rows are the bitmap GDI
// draws on, in the engine's layout (bottom-up, no padding, B G R X), both ways, and a resize
// keeps the top-left part that still fits.
#include "runtime/win32/bgrx_bitmap.h"
#include "runtime/win32/surface.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "tests/support/win32/pixels.h"

namespace runtime {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr COLORREF kBack = RGB(0x24, 0x68, 0xAC);

struct Size {
  int width;
  int height;
};

// Odd widths and heights, one row and one column: a padded or top-down layout shows.
constexpr Size kSizes[] = {{1, 1}, {37, 23}, {64, 3}, {3, 41}};

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ScopedGetDC screen(nullptr);
    if (GetDeviceCaps(screen.get(), BITSPIXEL) != 32) GTEST_SKIP() << "the surface opens its rows on 32-bit screens";
  }
};

// The bitmap as GetDIBits gives it in the engine's layout, every byte.
Bytes dib_bits(const Surface& surface) {
  BITMAPINFO info = runtime::bgrx_bitmap_info(surface.width(), surface.height());
  Bytes bits(std::size_t(surface.width()) * surface.height() * 4);
  const ScopedGetDC screen(nullptr);
  GetDIBits(screen.get(), surface.bitmap(), 0, UINT(surface.height()), bits.data(), &info, DIB_RGB_COLORS);
  return bits;
}

// Every pixel its own colour, rows top-down.
COLORREF pattern_colour(int column, int row) { return RGB(3 * column + 7, 5 * row + 1, (column * 11) ^ row); }

void write_pattern(std::span<std::uint8_t> rows, Size size) {
  for (int row = 0; row < size.height; ++row) {
    for (int column = 0; column < size.width; ++column) {
      const COLORREF colour = pattern_colour(column, row);
      std::uint8_t* pixel = &rows[(std::size_t(size.height - 1 - row) * size.width + column) * 4];
      pixel[0] = GetBValue(colour);
      pixel[1] = GetGValue(colour);
      pixel[2] = GetRValue(colour);
      pixel[3] = std::uint8_t(column + row);  // never shown, yet kept
    }
  }
}

TEST_F(SurfaceTest, OpenRowsAreTheBitmapGdiDrewOn) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    Surface surface;
    surface.resize(size.width, size.height, kBack);
    const RECT part{0, 0, (size.width + 1) / 2, (size.height + 1) / 2};
    surface.fill(part, RGB(0xF0, 0x10, 0x80));
    SetPixelV(surface.dc(), size.width - 1, 0, RGB(1, 2, 3));
    SetPixelV(surface.dc(), 0, size.height - 1, RGB(4, 5, 6));

    const std::span<std::uint8_t> rows = surface.pixels();
    ASSERT_EQ(rows.size(), std::size_t(size.width) * size.height * 4);
    EXPECT_EQ(Bytes(rows.begin(), rows.end()), dib_bits(surface));
  }
}

TEST_F(SurfaceTest, RowsWrittenOpenlyAreWhatGdiCopiesOut) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    Surface surface;
    surface.resize(size.width, size.height, kBack);
    write_pattern(surface.pixels(), size);

    test_support::Pixels expected;
    for (int row = 0; row < size.height; ++row) {
      for (int column = 0; column < size.width; ++column) expected.push_back(pattern_colour(column, row));
    }
    const test_support::Pixels got = test_support::read_pixels(surface.dc(), 0, 0, size.width, size.height);
    EXPECT_EQ(test_support::describe_difference(expected, got, 0, 0, size.width), "");
  }
}

TEST_F(SurfaceTest, ResizeKeepsTheTopLeftThatFitsAndGivesNewAreaTheBackColour) {
  const struct {
    Size from, to;
  } cases[] = {
      {{20, 10}, {31, 17}},  // grows both ways
      {{20, 10}, {7, 4}},    // shrinks both ways
      {{20, 10}, {9, 23}},   // narrower and taller
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.width << " x " << c.from.height << " to " << c.to.width << " x "
                                    << c.to.height);
    Surface surface;
    surface.resize(c.from.width, c.from.height, kBack);
    write_pattern(surface.pixels(), c.from);
    surface.resize(c.to.width, c.to.height, kBack);

    test_support::Pixels expected;
    for (int row = 0; row < c.to.height; ++row) {
      for (int column = 0; column < c.to.width; ++column) {
        const bool kept = column < c.from.width && row < c.from.height;
        expected.push_back(kept ? pattern_colour(column, row) : kBack);
      }
    }
    const test_support::Pixels got = test_support::read_pixels(surface.dc(), 0, 0, c.to.width, c.to.height);
    EXPECT_EQ(test_support::describe_difference(expected, got, 0, 0, c.to.width), "");
    EXPECT_EQ(surface.pixels().size(), std::size_t(c.to.width) * c.to.height * 4);
  }
}

}  // namespace
}  // namespace runtime
