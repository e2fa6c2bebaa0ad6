/*
 * Reads the header fields without judging them, and works out where the pixels should end. The
 * found member tells how far the reading got; fields that were not reached keep their defaults.
 */
#include "runtime/portable/bitmap/bmp_headers.h"

#include <algorithm>
#include <limits>

#include "runtime/portable/little_endian.h"

namespace bitmap {

using runtime::read_le;

namespace {

// Compressed pixels: run-length encoded, or a JPEG or PNG picture inside the file.
constexpr std::uint32_t bmp_rle8 = 1, bmp_rle4 = 2, bmp_jpeg = 4, bmp_png = 5;

}  // namespace

BmpHeaders read_bmp_headers(std::span<const std::byte> start, std::uint64_t file_size) {
  BmpHeaders headers;
  if (start.size() < 2 || start[0] != std::byte{'B'} || start[1] != std::byte{'M'}) return headers;
  // Stands until both headers prove whole, so the two returns below report a file cut short.
  headers.found = BmpHeadersFound::cut_short;
  if (start.size() < bmp_file_header_bytes + 4) return headers;
  headers.pixels_at = read_le(start, 10, 4);
  headers.info_bytes = read_le(start, bmp_file_header_bytes, 4);
  const std::uint64_t info_end = bmp_file_header_bytes + std::uint64_t{headers.info_bytes};
  // Only the fields read here must lie in start: a 124-byte header has to end within the file, at
  // 138, but start needs just 54 bytes.
  const std::uint64_t fields_end = bmp_file_header_bytes + std::min(headers.info_bytes, bmp_info_header_bytes);
  if (info_end > file_size || fields_end > start.size()) return headers;
  headers.found = BmpHeadersFound::read;

  constexpr std::uint64_t at = bmp_file_header_bytes;
  if (headers.info_bytes == bmp_core_header_bytes) {
    // The old header's sizes are unsigned, so its rows are never top-down.
    headers.width = read_le(start, at + 4, 2);
    headers.height = read_le(start, at + 6, 2);
    headers.planes = std::uint16_t(read_le(start, at + 8, 2));
    headers.bits = std::uint16_t(read_le(start, at + 10, 2));
  } else if (headers.info_bytes >= bmp_info_header_bytes) {
    headers.width = std::int32_t(read_le(start, at + 4, 4));
    // The cast brings back the sign: 0xFFFFFFFE is a height of -2.
    headers.height = std::int32_t(read_le(start, at + 8, 4));
    headers.planes = std::uint16_t(read_le(start, at + 12, 2));
    headers.bits = std::uint16_t(read_le(start, at + 14, 2));
    headers.compression = read_le(start, at + 16, 4);
    headers.image_bytes = read_le(start, at + 20, 4);
  }
  return headers;
}

std::uint64_t bmp_pixels_end(const BmpHeaders& headers) {
  const std::uint32_t compression = headers.compression;
  const bool compressed = compression == bmp_rle8 || compression == bmp_rle4 || compression == bmp_jpeg ||
                          compression == bmp_png;
  if (compressed) return std::uint64_t{headers.pixels_at} + headers.image_bytes;
  const auto magnitude = [](std::int64_t side) { return std::uint64_t(side < 0 ? -side : side); };
  const std::uint64_t row_bytes = bmp_row_bytes(magnitude(headers.width), headers.bits);
  const std::uint64_t rows = magnitude(headers.height);
  constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
  // Dividing keeps the test itself from wrapping, and the test for 0 before it keeps a picture
  // without width or depth from dividing by zero.
  if (row_bytes != 0 && rows > (largest - headers.pixels_at) / row_bytes) return largest;
  return headers.pixels_at + row_bytes * rows;
}

}  // namespace bitmap
