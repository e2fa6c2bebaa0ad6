#pragma once
// The bytes of a 24-bit bitmap file whose pixel (x, y) is colour(x, y), as the picture
// saver writes them: rows bottom-up, each padded to four bytes, as the picture loaders read them.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/portable/bitmap/bmp_encode.h"

namespace test_support {

inline std::vector<std::byte> bitmap_file(int width, int height, const std::function<COLORREF(int, int)>& colour) {
  bitmap::Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = picture.pixels.data() + std::size_t(width) * 4 * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      row[x * 4 + 0] = GetBValue(c);
      row[x * 4 + 1] = GetGValue(c);
      row[x * 4 + 2] = GetRValue(c);
    }
  }
  const std::vector<std::uint8_t> file = bitmap::encode_bmp(picture, bitmap::BmpDepth::bits24);
  const auto bytes = std::as_bytes(std::span(file));
  return {bytes.begin(), bytes.end()};
}

}  // namespace test_support
