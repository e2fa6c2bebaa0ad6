#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/portable/file_replacing.h"
#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/picture_file.h"

namespace runtime {
namespace {

// The whole file in memory: headers, then rows of 24-bit pixels, bottom-up, each padded to
// four bytes.
std::vector<std::uint8_t> bitmap_file_bytes(HBITMAP bitmap) {
  BITMAP facts{};
  if (!bitmap || GetObjectW(bitmap, sizeof facts, &facts) != sizeof facts || facts.bmWidth <= 0 ||
      facts.bmHeight <= 0) {
    throw PictureError("no picture to save");
  }
  // 64-bit products: in a 32-bit size_t a wide picture's rows could wrap to a small buffer.
  const std::uint64_t row_bytes = (std::uint64_t(facts.bmWidth) * 3 + 3) / 4 * 4;
  const std::uint64_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  if (row_bytes * std::uint64_t(facts.bmHeight) > 0x7FFFFFFF - offset) {
    throw PictureError("a picture too large for a bitmap file");
  }
  const std::size_t pixel_bytes = std::size_t(row_bytes * std::uint64_t(facts.bmHeight));

  std::vector<std::uint8_t> bytes(std::size_t(offset) + pixel_bytes);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = facts.bmWidth;
  info.biHeight = facts.bmHeight;  // positive: rows bottom-up
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = DWORD(pixel_bytes);
  const ScopedGetDC screen(nullptr);
  BITMAPINFOHEADER query = info;  // GetDIBits may write into the header it is given
  if (!screen.get() || GetDIBits(screen.get(), bitmap, 0, UINT(facts.bmHeight), bytes.data() + offset,
                                 reinterpret_cast<BITMAPINFO*>(&query), DIB_RGB_COLORS) != facts.bmHeight) {
    throw PictureError("the picture's pixels cannot be read");
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfSize = DWORD(bytes.size());
  file.bfOffBits = DWORD(offset);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  return bytes;
}

}  // namespace

void save_picture_file(HBITMAP bitmap, std::wstring_view path) {
  if (!write_file_replacing(std::wstring(path), bitmap_file_bytes(bitmap))) {
    throw PictureError("the picture file cannot be written");
  }
}

}  // namespace runtime
