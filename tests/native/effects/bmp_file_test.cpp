// BMP reading and writing, including files built to break a reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "effects/portable/bmp_file.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::BmpError;
using effects::decode_bmp;
using effects::Picture;

// Stores the value low byte first, the order BMP headers use: put32(bytes, 10, 54) leaves 36 00 00
// 00 in hex from offset 10. It overwrites in place and checks no bounds, so the vector must
// already reach at + 4 bytes.
void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A file as another program would write it: rows padded to four bytes, either order.
std::vector<std::uint8_t> bmp_file(const Picture& picture, int bits, bool top_down) {
  // Rounds the row's bits up to whole 32-bit words. Five 24-bit pixels are 120 bits, (120 + 31) /
  // 32 = 4 words, so 16 bytes: 15 of colour and one of padding.
  const std::size_t stride = ((static_cast<std::size_t>(picture.width) * bits + 31) / 32) * 4;
  std::vector<std::uint8_t> bytes(54 + stride * picture.height, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  put32(bytes, 10, 54);
  put32(bytes, 14, 40);
  put32(bytes, 18, static_cast<std::uint32_t>(picture.width));
  // A negative height marks rows stored from the top down. The cast keeps the two's complement
  // bits, so -3 is written as 0xFFFFFFFD.
  put32(bytes, 22, static_cast<std::uint32_t>(top_down ? -picture.height : picture.height));
  put16(bytes, 26, 1);
  put16(bytes, 28, static_cast<std::uint16_t>(bits));
  for (int y = 0; y < picture.height; ++y) {
    // Row 0 of a Picture is its bottom row, which a bottom-up file stores first. Top-down files
    // reverse that: with height 3, row 0 goes to file row 2.
    const int file_row = top_down ? picture.height - 1 - y : y;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* in = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      std::uint8_t* out = &bytes[54 + file_row * stride + x * (bits / 8)];
      // At 24 bits this copies three bytes and drops the fourth; at 32 bits it copies all four.
      std::copy(in, in + bits / 8, out);
    }
  }
  return bytes;
}

// A 24-bit file has no room for the fourth byte, and the reader is expected to return 0 there.
// Clearing it here lets the tests compare whole pixel vectors at that depth.
Picture random_bmp_picture(int width, int height, std::uint32_t seed, bool keep_fourth_byte) {
  Picture picture{width, height, random_picture(width, height, seed)};
  if (!keep_fourth_byte) {
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 0;
  }
  return picture;
}

TEST(BmpRead, AcceptsBothDepthsAndBothRowOrders) {
  int case_number = 0;
  for (const int bits : {24, 32}) {
    for (const bool top_down : {false, true}) {
      // At 24 bits these widths give every padding that can occur but two: 5 and 1 pad by one
      // byte, 4 by none and 3 by three.
      for (const auto& [width, height] : {std::pair{5, 3}, std::pair{1, 1}, std::pair{4, 7}, std::pair{3, 1}}) {
        const Picture picture = random_bmp_picture(width, height, ++case_number, bits == 32);
        const Picture read = decode_bmp(bmp_file(picture, bits, top_down));
        EXPECT_EQ(read.width, width);
        EXPECT_EQ(read.height, height);
        EXPECT_EQ(read.pixels, picture.pixels) << bits << "-bit " << width << " x " << height << " top_down " << top_down;
      }
    }
  }
}

TEST(BmpRead, AcceptsStandardBitfieldsOnly) {
  const Picture picture = random_bmp_picture(3, 2, 9, true);
  auto bytes = bmp_file(picture, 32, false);
  put32(bytes, 30, 3);  // BI_BITFIELDS, masks after the 40-byte header
  // Room for three 4-byte masks between header and pixels. The pixels move from 54 to 66, so the
  // offset stored at 10 has to follow.
  bytes.insert(bytes.begin() + 54, 12, 0);
  put32(bytes, 10, 66);
  put32(bytes, 54, 0x00FF0000);
  put32(bytes, 58, 0x0000FF00);
  put32(bytes, 62, 0x000000FF);
  EXPECT_EQ(decode_bmp(bytes).pixels, picture.pixels);
  // Only the red mask changes, to the one of 5-6-5 pixels; a single mask out of place must be
  // enough to refuse the file.
  put32(bytes, 54, 0x0000F800);
  EXPECT_THROW(decode_bmp(bytes), BmpError);
}

TEST(BmpWrite, WritesA32BitBottomUpFileThatReadsBack) {
  const Picture picture = random_bmp_picture(6, 5, 11, true);
  const auto bytes = effects::encode_bmp32(picture);
  // Rows of 32-bit pixels are whole words already, so no padding is counted: 54 + 120 = 174 bytes.
  ASSERT_EQ(bytes.size(), 54u + 6 * 5 * 4);
  EXPECT_EQ(bytes[28], 32);
  EXPECT_EQ(bytes[22], 5) << "positive height: bottom-up";
  EXPECT_EQ(decode_bmp(bytes).pixels, picture.pixels);
}

TEST(BmpRead, RefusesBrokenAndHostileFiles) {
  // 5 x 3 at 24 bits makes 54 + 3 * 16 = 102 bytes. The cases cut from this length use it: the
  // last-byte case keeps 101, and the header one byte too large claims 89 bytes from offset 14,
  // ending at 103.
  const auto good = bmp_file(random_bmp_picture(5, 3, 12, false), 24, false);
  struct Case {
    const char* what;
    std::size_t at;       // where to patch, or npos to use `size` as a truncation
    // For a truncation this holds the new file length instead of a patch.
    std::uint32_t value;  // 32-bit patch
    std::string expected;
  };
  constexpr auto cut = std::string::npos;
  const Case cases[] = {
      {"empty file", cut, 0, "not a BMP file"},
      {"header only", cut, 30, "truncated"},
      {"last byte missing", cut, static_cast<std::uint32_t>(good.size() - 1), "truncated"},
      {"wrong signature", 0, 0x0000'4D42 + 1, "not a BMP file"},
      {"zero width", 18, 0, "zero width or height"},
      {"zero height", 22, 0, "zero width or height"},
      {"negative width", 18, 0xFFFFFFFB, "negative width"},
      {"height -2^31", 22, 0x80000000, "too large"},
      {"width 2^31 - 1", 18, 0x7FFFFFFF, "too large"},
      {"sides allowed, pixels not", 18, 16384, "too large"},
      {"8-bit", 28, 0x00010008, "only 24- and 32-bit"},
      {"run-length compressed", 30, 1, "compressed"},
      {"pixels beyond the end", 10, 0xFFFFFFF0, "truncated"},
      {"old header", 14, 12, "old-style header"},
      {"pixels at the file's first byte", 10, 0, "inside its headers"},
      {"pixels inside the info header", 10, 20, "inside its headers"},
      {"pixels one byte before the header's end", 10, 53, "inside its headers"},
      {"header larger than the file", 14, 100000, "header is larger than the file"},
      {"header one byte larger than the file", 14, static_cast<std::uint32_t>(good.size() - 14 + 1),
       "header is larger than the file"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    if (c.at == cut) {
      bytes.resize(c.value);
    } else if (c.at == 0) {
      // Only two bytes are patched, so the file size that starts at offset 2 stays as it was.
      put16(bytes, 0, static_cast<std::uint16_t>(c.value));
    } else if (c.at == 28) {
      put32(bytes, 26, c.value);
    } else {
      put32(bytes, c.at, c.value);
    }
    // A width of 16384 is allowed by itself, and with the original 3 rows the file would merely be
    // too short. The height must grow as well for the pixel count to be what is refused.
    if (c.at == 18 && c.value == 16384) put32(bytes, 22, 16384);
    try {
      decode_bmp(bytes);
      ADD_FAILURE() << c.what << ": accepted, expected an error with \"" << c.expected << "\"";
    } catch (const BmpError& error) {
      // Matching the message shows that the intended check fired, not another one that happens to
      // refuse the same bytes.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
          << c.what << ": expected \"" << c.expected << "\", got \"" << error.what() << "\"";
    }
  }
}

// Headers only, for a file of `file_size` bytes; bmp_bytes_needed checks them all.
std::vector<std::uint8_t> headers(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> bytes(effects::bmp_headers_bytes, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(bytes, 10, 54);
  put32(bytes, 14, 40);
  put32(bytes, 18, static_cast<std::uint32_t>(width));
  put32(bytes, 22, static_cast<std::uint32_t>(height));
  put16(bytes, 26, 1);
  put16(bytes, 28, 24);
  return bytes;
}

TEST(BmpRead, LargestSidesAndPixelCountAreAcceptedOneMoreIsNot) {
  // The expected size, worked out apart from the reader: a width of 1 gives (3 + 3) / 4 * 4 = 4
  // bytes a row. A negative height counts as the same number of rows.
  const auto needed = [](std::int64_t width, std::int64_t height) {
    const std::int64_t rows = height < 0 ? -height : height;
    return static_cast<std::size_t>(54 + (width * 3 + 3) / 4 * 4 * rows);
  };
  struct Case {
    std::int32_t width;
    std::int32_t height;
    bool accepted;
  };
  // Two limits meet here: 16384 on a side, and 16,777,216 pixels, which 4096 x 4096 and 16384 x
  // 1024 both reach exactly.
  const Case cases[] = {
      {16384, 1, true},     {16385, 1, false},     {1, 16384, true},     {1, 16385, false},
      {1, -16384, true},    {1, -16385, false},    {4096, 4096, true},   {4096, 4097, false},
      {16384, 1024, true},  {16384, 1025, false},  {16384, -1024, true}, {1024, -16385, false},
  };
  for (const auto& [width, height, accepted] : cases) {
    const auto bytes = headers(width, height);
    const std::size_t size = needed(width, height);
    if (accepted) {
      EXPECT_EQ(effects::bmp_bytes_needed(bytes, size), size) << width << " x " << height;
    } else {
      // The length passed is exactly what the picture would need, so a refusal cannot come from a
      // short file.
      EXPECT_THROW(effects::bmp_bytes_needed(bytes, size), BmpError) << width << " x " << height;
    }
  }
  // Refused for the size alone, before any pixel is read.
  try {
    // With 54 bytes there are no pixels either, so finding "too large" proves that the sides are
    // checked before the length.
    effects::bmp_bytes_needed(headers(16385, 1), 54);
    ADD_FAILURE() << "16385 x 1 accepted";
  } catch (const BmpError& error) {
    EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
  }
}

// A file may go on after its pixels: only what the picture needs counts.
TEST(BmpRead, WhatFollowsThePixelsIsNotRead) {
  const Picture picture = random_bmp_picture(3, 2, 14, false);
  auto bytes = bmp_file(picture, 24, false);
  const std::size_t size = bytes.size();
  bytes.resize(size + 1000, 0xEE);
  // The second argument is the file's length, here 2^40; the answer must be the 78 bytes up to the
  // last row's padding, whatever length is claimed.
  EXPECT_EQ(effects::bmp_bytes_needed(bytes, std::uintmax_t{1} << 40), size);
  EXPECT_EQ(decode_bmp(bytes).pixels, picture.pixels);
}

// Pixels that start near 4 GiB into a longer file: the bytes the picture needs are a size
// this process may not hold (a 32-bit one), or the exact sum, never a wrapped one.
TEST(BmpRead, BytesNeededBeyondTheProcessesSizesAreRefused) {
  auto bytes = headers(16384, 1);
  put32(bytes, 10, 0xFFFFFFF0);
  // The ull suffix makes the sum 64-bit: 4,295,016,432. Wrapped to 32 bits it would be 49,136,
  // which looks like a small, plausible file.
  const std::uint64_t needed = 0xFFFFFFF0ull + 16384 * 3;
  if (needed > std::numeric_limits<std::size_t>::max()) {
    EXPECT_THROW(effects::bmp_bytes_needed(bytes, std::uintmax_t{1} << 40), BmpError);
  } else {
    EXPECT_EQ(effects::bmp_bytes_needed(bytes, std::uintmax_t{1} << 40), needed);
  }
  // One byte short is refused whatever the width of size_t.
  EXPECT_THROW(effects::bmp_bytes_needed(bytes, needed - 1), BmpError);
}

TEST(BmpRead, EveryTruncationIsAnError) {
  // Rows of 32-bit pixels have no padding, so each cut beyond the headers loses picture data; the
  // lengths run from 0 to 165 of 166 bytes.
  const auto good = bmp_file(random_bmp_picture(7, 4, 13, true), 32, true);
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(decode_bmp(std::span(good).first(size)), BmpError) << "size " << size;
  }
}

}  // namespace
}  // namespace effects_test
