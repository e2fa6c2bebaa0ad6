/*
 * Turns a bitmap file's bytes into a Picture in two stages: read_layout checks the headers and
 * works out where the rows lie, then decode_bmp copies the rows by that layout without checking
 * again. bmp_bytes_needed runs the same checks on the first bytes and the file's length alone, so
 * a reader can refuse a file before loading its pixels.
 */
#include "runtime/portable/bitmap/bmp_decode.h"

#include <limits>
#include <string>

#include "runtime/portable/bitmap/bmp_headers.h"
#include "runtime/portable/little_endian.h"

namespace bitmap {

namespace {

// Masks follow a 40-byte header, or sit inside a longer one at the same place.
constexpr std::size_t masks_at = bmp_file_header_bytes + bmp_info_header_bytes;
constexpr std::size_t masks_bytes = 12;
// 14 + 40 + 12 = 66: the beginning that callers pass reaches just to the end of the masks.
static_assert(bmp_headers_bytes == masks_at + masks_bytes);

// Read as little-endian numbers, these masks put blue in byte 0, green in byte 1 and red in byte
// 2, the order in which decode_bmp copies them unswapped.
void check_bitfields(std::span<const std::byte> start) {
  if (start.size() < masks_at + masks_bytes) throw BmpError("truncated BMP file");
  const auto mask = [&](std::size_t k) { return runtime::read_le(start, masks_at + 4 * k, 4); };
  if (mask(0) != 0x00FF0000 || mask(1) != 0x0000FF00 || mask(2) != 0x000000FF) {
    throw BmpError("unsupported BMP: colour masks other than blue, green, red");
  }
}

struct BmpLayout {
  std::int64_t width;
  std::int64_t height;
  bool top_down;
  std::uint16_t bits;
  std::size_t pixels_at;
  std::size_t stride;
  std::size_t file_bytes;  // headers and pixel rows: what the picture needs of the file
};

// Every field is checked against the file's size before anything relies on it.
BmpLayout read_layout(std::span<const std::byte> start, std::uintmax_t file_size) {
  const BmpHeaders headers = read_bmp_headers(start, file_size);
  if (headers.found == BmpHeadersFound::not_bmp) throw BmpError("not a BMP file");
  // Comes before the test of info_bytes, which is still 0 when the file ends before that field and
  // would pass for an old-style header.
  if (start.size() < bmp_file_header_bytes + bmp_info_header_bytes) throw BmpError("truncated BMP file");
  if (headers.info_bytes < bmp_info_header_bytes) throw BmpError("unsupported BMP: old-style header");
  if (headers.found == BmpHeadersFound::cut_short) {
    throw BmpError("truncated BMP file: its header is larger than the file");
  }
  const std::int64_t width = headers.width;
  const std::int64_t signed_height = headers.height;
  const std::uint16_t bits = headers.bits;

  if (width == 0 || signed_height == 0) throw BmpError("BMP file with zero width or height");
  // Negated in 64 bits, where even the lowest 32-bit height has a magnitude.
  const std::int64_t height = signed_height < 0 ? -signed_height : signed_height;
  if (width < 0) throw BmpError("BMP file with negative width");
  // The sides are tested first, so the product stays small. 16384 x 1024 is exactly the limit and
  // passes; one more row does not.
  if (width > max_bmp_side || height > max_bmp_side || width * height > max_bmp_pixels) {
    throw BmpError("BMP picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
  }
  if (headers.planes != 1 || (bits != 24 && bits != 32)) throw BmpError("unsupported BMP: only 24- and 32-bit pictures");
  std::uint64_t headers_end = bmp_file_header_bytes + std::uint64_t{headers.info_bytes};
  if (headers.compression == bmp_bitfields && bits == 32) {
    check_bitfields(start);
    // After a 40-byte header the masks end at 66, not 54. A 108-byte header ends at 122 and
    // already holds them.
    if (headers_end < masks_at + masks_bytes) headers_end = masks_at + masks_bytes;
  } else if (headers.compression != bmp_rgb) {
    throw BmpError("unsupported BMP: compressed pictures");
  }
  if (headers.pixels_at < headers_end) throw BmpError("broken BMP file: its pixels would start inside its headers");

  // A 3 x 2 picture of 24 bits has 9-byte rows padded to 12, so with its pixels at 54 it needs 78
  // bytes.
  const std::uint64_t file_bytes = bmp_pixels_end(headers);
  if (file_bytes > file_size) throw BmpError("truncated BMP file");
  if (file_bytes > std::numeric_limits<std::size_t>::max()) throw BmpError("BMP file too large for this process");
  const auto stride = static_cast<std::size_t>(bmp_row_bytes(std::uint64_t(width), bits));
  return {width, height, signed_height < 0, bits, headers.pixels_at, stride, static_cast<std::size_t>(file_bytes)};
}

std::span<const std::byte> headers_of(std::span<const std::uint8_t> file) {
  // first() must not be asked for more bytes than the span holds.
  return std::as_bytes(file.first(file.size() < bmp_headers_bytes ? file.size() : bmp_headers_bytes));
}

}  // namespace

std::size_t bmp_bytes_needed(std::span<const std::uint8_t> start, std::uintmax_t file_size) {
  return read_layout(headers_of(start), file_size).file_bytes;
}

Picture decode_bmp(std::span<const std::uint8_t> file) {
  const BmpLayout layout = read_layout(headers_of(file), file.size());
  const auto [width, height, top_down, bits, pixels_at, stride, file_bytes] = layout;
  Picture picture{static_cast<int>(width), static_cast<int>(height), {}};
  picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::size_t bytes_per_pixel = bits / 8;
  for (std::int64_t row = 0; row < height; ++row) {
    // Of three top-down rows, row 0 of the file becomes row 2 of the picture.
    const std::int64_t bottom_up_row = top_down ? height - 1 - row : row;
    const std::uint8_t* in = file.data() + pixels_at + static_cast<std::size_t>(row) * stride;
    std::uint8_t* out = picture.pixels.data() + static_cast<std::size_t>(bottom_up_row) * static_cast<std::size_t>(width) * 4;
    for (std::int64_t x = 0; x < width; ++x, in += bytes_per_pixel, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = bits == 32 ? in[3] : 0;
    }
  }
  return picture;
}

}  // namespace bitmap
