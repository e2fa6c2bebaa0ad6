#pragma once
// Bitmap files as other programs write them, for the tests of the reader: the headers a
// case sets, then as many pixel bytes as it asks for (zeros unless it fills them).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/portable/little_endian.h"

namespace bitmap_test {

using Bytes = std::vector<std::uint8_t>;

// The headers' fields; by default a bottom-up 24-bit picture of 5 x 3 pixels.
struct Fields {
  std::int32_t width = 5, height = 3;  // height negative: rows top-down
  std::uint16_t bits = 24;
  std::uint32_t compression = 0, image_bytes = 0;
  bool core_header = false;  // the old 12-byte header with 16-bit sizes
};

inline void put(Bytes& bytes, std::size_t at, std::uint32_t value, int count) {
  runtime::write_le(std::as_writable_bytes(std::span(bytes)), at, value, count);
}

// Rows of the fields' width and depth, padded to four bytes.
inline std::size_t row_bytes(const Fields& fields) { return (std::size_t(fields.width) * fields.bits + 31) / 32 * 4; }

// The file header and the info header (40 bytes, or 12 for a core header), the pixels
// right after them.
inline Bytes bmp_file(const Fields& fields, std::size_t pixel_bytes) {
  const std::size_t info_bytes = fields.core_header ? 12 : 40;
  Bytes file(14 + info_bytes + pixel_bytes);
  file[0] = 'B';
  file[1] = 'M';
  put(file, 2, std::uint32_t(file.size()), 4);
  put(file, 10, std::uint32_t(14 + info_bytes), 4);
  put(file, 14, std::uint32_t(info_bytes), 4);
  if (fields.core_header) {
    put(file, 18, std::uint32_t(fields.width), 2);
    put(file, 20, std::uint32_t(fields.height), 2);
    put(file, 22, 1, 2);
    put(file, 24, fields.bits, 2);
  } else {
    put(file, 18, std::uint32_t(fields.width), 4);
    put(file, 22, std::uint32_t(fields.height), 4);
    put(file, 26, 1, 2);
    put(file, 28, fields.bits, 2);
    put(file, 30, fields.compression, 4);
    put(file, 34, fields.image_bytes, 4);
  }
  return file;
}

}  // namespace bitmap_test
