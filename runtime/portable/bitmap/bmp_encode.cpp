/*
 * Lays out a bitmap file and fills it: bmp_file_layout works out the size, bmp_file_with_headers
 * makes the buffer, and encode_bmp copies the rows in. A caller that has its rows from elsewhere
 * can stop after the second step and write them itself.
 */
#include "runtime/portable/bitmap/bmp_encode.h"

#include <algorithm>
#include <span>

#include "runtime/portable/little_endian.h"

namespace bitmap {

BmpFileLayout bmp_file_layout(std::int32_t width, std::int32_t height, BmpDepth depth) {
  const std::uint64_t rows_bytes = bmp_row_bytes(std::uint64_t(width), std::uint64_t(depth)) * std::uint64_t(height);
  return {dib_header(width, height, depth), bmp_pixels_at + rows_bytes};
}

// file_bytes is narrowed to size_t here and to the 32-bit size field below, so it has to fit both
// before this is called.
std::vector<std::uint8_t> bmp_file_with_headers(const BmpFileLayout& layout) {
  std::vector<std::uint8_t> file(static_cast<std::size_t>(layout.file_bytes));
  const std::span<std::byte> bytes = std::as_writable_bytes(std::span(file));
  file[0] = 'B';
  file[1] = 'M';
  runtime::write_le(bytes, 2, std::uint32_t(layout.file_bytes), 4);
  runtime::write_le(bytes, 6, 0, 4);  // reserved
  runtime::write_le(bytes, 10, bmp_pixels_at, 4);
  const auto info = layout.info.bytes();
  std::copy(info.begin(), info.end(), file.begin() + bmp_file_header_bytes);
  return file;
}

std::vector<std::uint8_t> encode_bmp(const Picture& picture, BmpDepth depth) {
  const BmpFileLayout layout = bmp_file_layout(picture.width, picture.height, depth);
  std::vector<std::uint8_t> file = bmp_file_with_headers(layout);
  const std::size_t in_row = static_cast<std::size_t>(picture.width) * 4;
  const std::size_t out_row = static_cast<std::size_t>(bmp_row_bytes(std::uint64_t(picture.width), std::uint64_t(depth)));
  const std::size_t bytes_per_pixel = std::size_t(depth) / 8;
  for (std::size_t row = 0; row < static_cast<std::size_t>(picture.height); ++row) {
    const std::uint8_t* in = picture.pixels.data() + row * in_row;
    std::uint8_t* out = file.data() + bmp_pixels_at + row * out_row;
    // For 24 bits this takes three of each four bytes. The padding at a row's end is never written
    // and keeps the buffer's zeros.
    for (int x = 0; x < picture.width; ++x, in += 4, out += bytes_per_pixel) std::copy(in, in + bytes_per_pixel, out);
  }
  return file;
}

}  // namespace bitmap
