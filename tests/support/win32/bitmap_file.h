#pragma once
// The bytes of a 24-bit bitmap file whose pixel (x, y) is colour(x, y): rows bottom-up,
// each padded to four bytes, as the picture loaders read them.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace test_support {

inline std::vector<std::byte> bitmap_file(int width, int height, const std::function<COLORREF(int, int)>& colour) {
  const int row_size = (width * 3 + 3) / 4 * 4;
  const std::uint32_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  std::vector<std::byte> file(offset + std::size_t(row_size) * height);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfSize = std::uint32_t(file.size());
  header.bfOffBits = offset;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::memcpy(file.data(), &header, sizeof header);
  std::memcpy(file.data() + sizeof header, &info, sizeof info);
  for (int y = 0; y < height; ++y) {
    std::byte* row = file.data() + offset + std::size_t(row_size) * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      row[x * 3 + 0] = std::byte(GetBValue(c));
      row[x * 3 + 1] = std::byte(GetGValue(c));
      row[x * 3 + 2] = std::byte(GetRValue(c));
    }
  }
  return file;
}

}  // namespace test_support
