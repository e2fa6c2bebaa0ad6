// Writing bitmap files: the exact bytes of each depth, the DIB header's bytes, and files
// that read back.
#include "runtime/portable/bitmap/bmp_encode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/portable/bitmap/bmp_decode.h"
#include "tests/native/runtime/bitmap/bmp_test_file.h"
#include "tests/native/effects/test_pictures.h"

namespace bitmap_test {
namespace {

using bitmap::BmpDepth;
using bitmap::Picture;

// A 3 x 2 picture whose bytes count up from 1: blue, green, red, fourth byte, bottom row first.
Picture counting_picture() {
  Picture picture{3, 2, {}};
  for (int i = 1; i <= 24; ++i) picture.pixels.push_back(std::uint8_t(i));
  return picture;
}

TEST(BmpWrite, WritesTheExactBytesOfEachDepth) {
  const struct {
    BmpDepth depth;
    Bytes expected;
  } cases[] = {
      {BmpDepth::bits32,
       {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,        // file header: size, reserved, pixels at
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0,      // info header: size, width, height, planes, bits
        0, 0, 0, 0, 24, 0, 0, 0,                               // BI_RGB, the rows' bytes
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // resolution and palette: unused
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,                 // bottom row
        13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},      // top row
      {BmpDepth::bits24,
       {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,
        0, 0, 0, 0, 24, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 2, 3, 5, 6, 7, 9, 10, 11, 0, 0, 0,                  // nine bytes of pixels, padded to twelve
        13, 14, 15, 17, 18, 19, 21, 22, 23, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bitmap::encode_bmp(counting_picture(), c.depth), c.expected) << int(c.depth) << "-bit";
  }
}

TEST(BmpWrite, WritesFilesThatReadBack) {
  int case_number = 0;
  for (const BmpDepth depth : {BmpDepth::bits24, BmpDepth::bits32}) {
    for (const auto& [width, height] : {std::pair{6, 5}, std::pair{1, 1}, std::pair{7, 3}, std::pair{2, 9}}) {
      const Picture picture{width, height, effects_test::random_picture(width, height, ++case_number)};
      const Bytes file = bitmap::encode_bmp(picture, depth);
      const std::size_t rows = (std::size_t(width) * std::size_t(depth) / 8 + 3) / 4 * 4 * height;
      ASSERT_EQ(file.size(), 54 + rows) << int(depth) << "-bit " << width << " x " << height;
      EXPECT_EQ(file[28], int(depth));
      EXPECT_EQ(file[22], height) << "positive height: bottom-up";
      Picture expected = picture;
      if (depth == BmpDepth::bits24) {
        for (std::size_t i = 3; i < expected.pixels.size(); i += 4) expected.pixels[i] = 0;
      }
      EXPECT_EQ(bitmap::decode_bmp(file).pixels, expected.pixels) << int(depth) << "-bit " << width << " x " << height;
    }
  }
}

// The header the platform is told about a top-down 32-bit picture, and one of an odd width.
TEST(DibHeader, HoldsTheFieldsInTheirOrder) {
  const struct {
    std::int32_t width, height;
    BmpDepth depth;
    Bytes expected;
  } cases[] = {
      {5, -3, BmpDepth::bits32,
       {40, 0, 0, 0, 5, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 1, 0, 32, 0, 0, 0, 0, 0, 60, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x123, 0x10201, BmpDepth::bits24,
       {40, 0, 0, 0, 0x23, 0x01, 0, 0, 0x01, 0x02, 0x01, 0, 1, 0, 24, 0, 0, 0, 0, 0, 0x6C, 0xDB, 0x72, 0x03,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto bytes = bitmap::dib_header(c.width, c.height, c.depth).bytes();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), c.expected) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace bitmap_test
