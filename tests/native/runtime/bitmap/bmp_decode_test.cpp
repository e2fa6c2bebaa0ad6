// Reading bitmap files, including files built to break a reader.
#include "runtime/portable/bitmap/bmp_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/native/runtime/bitmap/bmp_test_file.h"
#include "tests/native/effects/test_pictures.h"

namespace bitmap_test {
namespace {

using bitmap::BmpError;
using bitmap::decode_bmp;
using bitmap::Picture;

// A file of the picture as another program would write it: rows padded to four bytes,
// either order.
Bytes picture_file(const Picture& picture, int bits, bool top_down) {
  // The sign of the height alone carries the row order, so a 5 x 3 picture is written as height 3
  // bottom-up and -3 top-down.
  const Fields fields{.width = picture.width, .height = top_down ? -picture.height : picture.height,
                      .bits = std::uint16_t(bits)};
  // Five 24-bit pixels take 15 bytes and give a stride of 16; five 32-bit pixels take 20, which
  // needs no padding. Only the width and depth count here, so a negative height does no harm.
  const std::size_t stride = row_bytes(fields);
  // The buffer starts as zeros, so the padding bytes that the loops below skip stay zero.
  Bytes bytes = bmp_file(fields, stride * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    // Picture rows run from the bottom up, as in a bottom-up file, so only a top-down file turns
    // them round: with three rows, picture row 0 goes to file row 2.
    const int file_row = top_down ? picture.height - 1 - y : y;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* in = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      // The pixels begin at 54, after the 14-byte file header and the 40-byte info header.
      std::uint8_t* out = &bytes[54 + file_row * stride + x * (bits / 8)];
      // Copies three or four bytes. At 24 bits the picture's fourth byte is lost, which is why
      // callers zero it first when they compare.
      std::copy(in, in + bits / 8, out);
    }
  }
  return bytes;
}

// The seed picks the pixels. Pass false for keep_fourth_byte when the picture goes through a
// 24-bit file: the reader gives 0 for the byte that such a file does not hold, and a random one
// would not compare equal.
Picture random_bmp_picture(int width, int height, std::uint32_t seed, bool keep_fourth_byte) {
  Picture picture{width, height, effects_test::random_picture(width, height, seed)};
  if (!keep_fourth_byte) {
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 0;
  }
  return picture;
}

TEST(BmpRead, AcceptsBothDepthsAndBothRowOrders) {
  int case_number = 0;
  for (const int bits : {24, 32}) {
    for (const bool top_down : {false, true}) {
      for (const auto& [width, height] : {std::pair{5, 3}, std::pair{1, 1}, std::pair{4, 7}, std::pair{3, 1}}) {
        // At 24 bits the widths 5, 1 and 3 need 1, 1 and 3 bytes of padding and width 4 needs
        // none, so a reader that mishandles the stride fails in the cases with several rows.
        const Picture picture = random_bmp_picture(width, height, ++case_number, bits == 32);
        const Picture read = decode_bmp(picture_file(picture, bits, top_down));
        EXPECT_EQ(read.width, width);
        EXPECT_EQ(read.height, height);
        EXPECT_EQ(read.pixels, picture.pixels) << bits << "-bit " << width << " x " << height << " top_down " << top_down;
      }
    }
  }
}

TEST(BmpRead, AcceptsStandardBitfieldsOnly) {
  const Picture picture = random_bmp_picture(3, 2, 9, true);
  auto bytes = picture_file(picture, 32, false);
  put(bytes, 30, 3, 4);  // BI_BITFIELDS, masks after the 40-byte header
  // The twelve mask bytes push the pixels from 54 to 66, so the pixel offset at byte 10 has to
  // move with them.
  bytes.insert(bytes.begin() + 54, 12, 0);
  put(bytes, 10, 66, 4);
  put(bytes, 54, 0x00FF0000, 4);
  put(bytes, 58, 0x0000FF00, 4);
  put(bytes, 62, 0x000000FF, 4);
  EXPECT_EQ(decode_bmp(bytes).pixels, picture.pixels);
  // Only the first mask changes; the other two stay standard, so a single odd mask must be enough
  // for a refusal.
  put(bytes, 54, 0x0000F800, 4);
  EXPECT_THROW(decode_bmp(bytes), BmpError);
}

TEST(BmpRead, RefusesBrokenAndHostileFiles) {
  // Each case spoils a copy of this one valid file of 54 + 3 * 16 = 102 bytes.
  const auto good = picture_file(random_bmp_picture(5, 3, 12, false), 24, false);
  struct Case {
    const char* what;
    std::size_t at;       // where to patch, or npos to use `size` as a truncation
    std::uint32_t value;  // 32-bit patch
    std::string expected;
  };
  // No patch position can equal npos, so it can mark the cases that shorten the file.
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
      // Two bytes only: a four-byte patch would also overwrite the start of the file size at byte
      // 2.
      put(bytes, 0, c.value, 2);
    } else if (c.at == 28) {
      put(bytes, 26, c.value, 4);
    } else {
      put(bytes, c.at, c.value, 4);
    }
    // Both sides become 16384, each allowed by itself, but their product of 268,435,456 pixels is
    // not.
    if (c.at == 18 && c.value == 16384) put(bytes, 22, 16384, 4);
    try {
      decode_bmp(bytes);
      ADD_FAILURE() << c.what << ": accepted, expected an error with \"" << c.expected << "\"";
    } catch (const BmpError& error) {
      // Looks for a part of the message, so its wording may grow around the expected words.
      // Checking it shows that the file was refused for the intended reason and not by some other
      // check.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
          << c.what << ": expected \"" << c.expected << "\", got \"" << error.what() << "\"";
    }
  }
}

// Headers only, for a file of `file_size` bytes; bmp_bytes_needed checks them all.
Bytes headers(std::int32_t width, std::int32_t height) {
  // bmp_file lays down 54 bytes of headers; zeros fill the rest up to bmp_headers_bytes.
  return bmp_file({.width = width, .height = height}, bitmap::bmp_headers_bytes - 54);
}

TEST(BmpRead, LargestSidesAndPixelCountAreAcceptedOneMoreIsNot) {
  // The exact file size for a 24-bit picture, worked out apart from the reader: 1 x 1 gives 54 + 4
  // = 58, and 16384 x 1 gives 54 + 49152 = 49206.
  const auto needed = [](std::int64_t width, std::int64_t height) {
    const std::int64_t rows = height < 0 ? -height : height;
    return static_cast<std::size_t>(54 + (width * 3 + 3) / 4 * 4 * rows);
  };
  struct Case {
    std::int32_t width;
    std::int32_t height;
    bool accepted;
  };
  // 4096 x 4096 and 16384 x 1024 both come to 16,777,216 pixels, the most accepted; one more row
  // goes over. Negative heights meet the same limits as positive ones.
  const Case cases[] = {
      {16384, 1, true},     {16385, 1, false},     {1, 16384, true},     {1, 16385, false},
      {1, -16384, true},    {1, -16385, false},    {4096, 4096, true},   {4096, 4097, false},
      {16384, 1024, true},  {16384, 1025, false},  {16384, -1024, true}, {1024, -16385, false},
  };
  for (const auto& [width, height, accepted] : cases) {
    const auto bytes = headers(width, height);
    const std::size_t size = needed(width, height);
    if (accepted) {
      EXPECT_EQ(bitmap::bmp_bytes_needed(bytes, size), size) << width << " x " << height;
    } else {
      // The stated file size is large enough for the picture, so the refusal can't be for
      // truncation.
      EXPECT_THROW(bitmap::bmp_bytes_needed(bytes, size), BmpError) << width << " x " << height;
    }
  }
  // Refused for the size alone, before any pixel is read.
  try {
    // A 54-byte file is also too short for these pixels, so the "too large" message shows that the
    // limits are checked before the length.
    bitmap::bmp_bytes_needed(headers(16385, 1), 54);
    ADD_FAILURE() << "16385 x 1 accepted";
  } catch (const BmpError& error) {
    EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
  }
}

// A file may go on after its pixels: only what the picture needs counts.
TEST(BmpRead, WhatFollowsThePixelsIsNotRead) {
  const Picture picture = random_bmp_picture(3, 2, 14, false);
  auto bytes = picture_file(picture, 24, false);
  const std::size_t size = bytes.size();
  bytes.resize(size + 1000, 0xEE);
  // The stated file size of 2^40 must not leak into the result, which stays at 54 + 2 * 12 = 78.
  EXPECT_EQ(bitmap::bmp_bytes_needed(bytes, std::uintmax_t{1} << 40), size);
  EXPECT_EQ(decode_bmp(bytes).pixels, picture.pixels);
}

// Pixels that start near 4 GiB into a longer file: the bytes the picture needs are a size
// this process may not hold (a 32-bit one), or the exact sum, never a wrapped one.
TEST(BmpRead, BytesNeededBeyondTheProcessesSizesAreRefused) {
  auto bytes = headers(16384, 1);
  put(bytes, 10, 0xFFFFFFF0, 4);
  // 4,294,967,280 + 49,152 = 4,295,016,432, just over 2^32; a 32-bit sum would wrap to a small
  // number that looks valid.
  const std::uint64_t needed = 0xFFFFFFF0ull + 16384 * 3;
  if (needed > std::numeric_limits<std::size_t>::max()) {
    EXPECT_THROW(bitmap::bmp_bytes_needed(bytes, std::uintmax_t{1} << 40), BmpError);
  } else {
    EXPECT_EQ(bitmap::bmp_bytes_needed(bytes, std::uintmax_t{1} << 40), needed);
  }
  // One byte short of the need is refused whatever the width of std::size_t.
  EXPECT_THROW(bitmap::bmp_bytes_needed(bytes, needed - 1), BmpError);
}

TEST(BmpRead, EveryTruncationIsAnError) {
  // The whole file has 54 + 4 * 28 = 166 bytes, so the lengths tried run from 0 to 165, through
  // the headers and each row.
  const auto good = picture_file(random_bmp_picture(7, 4, 13, true), 32, true);
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(decode_bmp(std::span(good).first(size)), BmpError) << "size " << size;
  }
}

}  // namespace
}  // namespace bitmap_test
