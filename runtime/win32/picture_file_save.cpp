#include <cstdint>
#include <string>
#include <vector>

#include "runtime/portable/bitmap/bmp_encode.h"
#include "runtime/portable/file_replacing.h"
#include "runtime/win32/bgrx_bitmap.h"
#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/picture_file.h"

namespace runtime {
namespace {

// The whole file in memory: headers, then rows of 24-bit pixels, bottom-up, each padded to
// four bytes, which the platform writes straight into the file's place for them.
std::vector<std::uint8_t> bitmap_file_bytes(HBITMAP picture) {
  BITMAP facts{};
  if (!picture || GetObjectW(picture, sizeof facts, &facts) != sizeof facts || facts.bmWidth <= 0 ||
      facts.bmHeight <= 0) {
    throw PictureError("no picture to save");
  }
  // Positive height: rows bottom-up. The size is 64-bit: in a 32-bit size_t a wide picture's
  // rows could wrap to a small buffer.
  const bitmap::BmpFileLayout layout = bitmap::bmp_file_layout(facts.bmWidth, facts.bmHeight, bitmap::BmpDepth::bits24);
  if (layout.file_bytes > 0x7FFFFFFF) throw PictureError("a picture too large for a bitmap file");
  std::vector<std::uint8_t> bytes = bitmap::bmp_file_with_headers(layout);
  const ScopedGetDC screen(nullptr);
  BITMAPINFO query = bitmap_info(layout.info);  // GetDIBits may write into the header it is given
  if (!screen.get() || GetDIBits(screen.get(), picture, 0, UINT(facts.bmHeight), bytes.data() + bitmap::bmp_pixels_at,
                                 &query, DIB_RGB_COLORS) != facts.bmHeight) {
    throw PictureError("the picture's pixels cannot be read");
  }
  return bytes;
}

}  // namespace

void save_picture_file(HBITMAP bitmap, std::wstring_view path) {
  if (!write_file_replacing(std::wstring(path), bitmap_file_bytes(bitmap))) {
    throw PictureError("the picture file cannot be written");
  }
}

}  // namespace runtime
