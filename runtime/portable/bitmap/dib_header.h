#pragma once
// The 40-byte info header (the fields of Win32's BITMAPINFOHEADER, in its order) of an
// uncompressed picture: written into bitmap files after their file header, and, through
// the Win32 side's adapter, what DIB sections, GetDIBits and StretchDIBits are told.
#include <array>
#include <cstdint>

#include "runtime/portable/bitmap/bmp_headers.h"

namespace bitmap {

// The two depths this program writes: blue, green, red, and for 32 bits a fourth byte.
enum class BmpDepth : std::uint16_t { bits24 = 24, bits32 = 32 };

struct DibHeader {
  std::uint32_t size = bmp_info_header_bytes;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: rows bottom-up; negative: rows top-down
  std::uint16_t planes = 1;
  std::uint16_t bit_count = 0;
  std::uint32_t compression = bmp_rgb;
  std::uint32_t size_image = 0;  // the padded rows' bytes
  std::int32_t x_pels_per_meter = 0;
  std::int32_t y_pels_per_meter = 0;
  std::uint32_t clr_used = 0;
  std::uint32_t clr_important = 0;

  // Little-endian, as in a file and in memory on Windows.
  std::array<std::uint8_t, bmp_info_header_bytes> bytes() const;
};

// Rows padded to four bytes, no palette, no resolution. The image size is the low 32 bits
// of the rows' bytes.
DibHeader dib_header(std::int32_t width, std::int32_t height, BmpDepth depth);

}  // namespace bitmap
