/*
 * Fills in the info header of a picture and writes it out field by field at fixed offsets, so the
 * bytes do not depend on how the struct lies in memory.
 */
#include "runtime/portable/bitmap/dib_header.h"

#include <cstddef>
#include <span>

#include "runtime/portable/little_endian.h"

namespace bitmap {

std::array<std::uint8_t, bmp_info_header_bytes> DibHeader::bytes() const {
  std::array<std::uint8_t, bmp_info_header_bytes> out{};
  const std::span<std::byte> at = std::as_writable_bytes(std::span(out));
  runtime::write_le(at, 0, size, 4);
  runtime::write_le(at, 4, std::uint32_t(width), 4);
  // A negative height goes out as its 32 bits: -2 becomes 0xFFFFFFFE.
  runtime::write_le(at, 8, std::uint32_t(height), 4);
  runtime::write_le(at, 12, planes, 2);
  runtime::write_le(at, 14, bit_count, 2);
  runtime::write_le(at, 16, compression, 4);
  runtime::write_le(at, 20, size_image, 4);
  runtime::write_le(at, 24, std::uint32_t(x_pels_per_meter), 4);
  runtime::write_le(at, 28, std::uint32_t(y_pels_per_meter), 4);
  runtime::write_le(at, 32, clr_used, 4);
  runtime::write_le(at, 36, clr_important, 4);
  return out;
}

DibHeader dib_header(std::int32_t width, std::int32_t height, BmpDepth depth) {
  DibHeader header;
  header.width = width;
  header.height = height;
  header.bit_count = std::uint16_t(depth);
  // The width as its 32 bits, as the platform takes it; the rows' magnitude.
  const std::uint64_t rows = height < 0 ? -std::int64_t{height} : height;
  // For 3 x -2 at 24 bits, two rows of 12 bytes give 24. The product is formed in 64 bits and then
  // cut.
  header.size_image = std::uint32_t(bmp_row_bytes(std::uint32_t(width), header.bit_count) * rows);
  return header;
}

}  // namespace bitmap
