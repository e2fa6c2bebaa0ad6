/*
 * Reads 24- and 32-bit uncompressed BMP files into pictures of four bytes a pixel, bottom row
 * first, and writes such pictures back as 32-bit files. Both reading functions cut the input to
 * its headers and pass them to read_layout, which throws BmpError for what it does not accept and
 * otherwise works out where the rows lie. A caller can thus learn from the first bytes how much of
 * a file is needed, then load that much and decode it.
 */
#include "effects/portable/bmp_file.h"

#include <cstddef>
#include <limits>
#include <string>

namespace effects {

namespace {

constexpr std::size_t file_header_bytes = 14;
constexpr std::uint32_t info_header_bytes = 40;
// Values of the header's compression field: plain pixels, or plain pixels whose channels are
// described by three masks.
constexpr std::uint32_t bi_rgb = 0;
constexpr std::uint32_t bi_bitfields = 3;

// Little-endian fields at fixed offsets; the caller has checked that they exist.
std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // The top byte is widened to unsigned first, because a byte of 0x80 or more shifted by 24 does
  // not fit a 32-bit int.
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}
std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
std::int32_t i32(std::span<const std::uint8_t> bytes, std::size_t at) { return static_cast<std::int32_t>(u32(bytes, at)); }

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Masks follow a 40-byte header, or sit inside a longer one at the same place.
constexpr std::size_t masks_at = file_header_bytes + info_header_bytes;
constexpr std::size_t masks_bytes = 12;
// headers_of cuts a file to bmp_headers_bytes, so that constant must reach the end of the masks,
// 14 + 40 + 12 = 66; a smaller one would make every file with masks look truncated.
static_assert(bmp_headers_bytes == masks_at + masks_bytes);

// These masks mean that the bytes of a pixel lie in the order blue, green, red, the order
// decode_bmp copies without looking at the masks again.
void check_bitfields(std::span<const std::uint8_t> start) {
  if (start.size() < masks_at + masks_bytes) throw BmpError("truncated BMP file");
  if (u32(start, masks_at) != 0x00FF0000 || u32(start, masks_at + 4) != 0x0000FF00 || u32(start, masks_at + 8) != 0x000000FF) {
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
BmpLayout read_layout(std::span<const std::uint8_t> start, std::uintmax_t file_size) {
  // Tested before the length, so a short file of another kind is reported as no BMP and not as a
  // truncated one.
  if (start.size() < 2 || start[0] != 'B' || start[1] != 'M') throw BmpError("not a BMP file");
  if (start.size() < file_header_bytes + info_header_bytes) throw BmpError("truncated BMP file");
  const std::uint32_t pixels_at = u32(start, 10);
  const std::uint32_t header_size = u32(start, 14);
  if (header_size < info_header_bytes) throw BmpError("unsupported BMP: old-style header");
  // Sums of the file's 32-bit fields are 64-bit: in a 32-bit size_t they could wrap.
  if (file_header_bytes + std::uint64_t{header_size} > file_size) {
    throw BmpError("truncated BMP file: its header is larger than the file");
  }
  const std::int64_t width = i32(start, 18);
  // A negative height marks rows stored from the top down. Widened to 64 bits, even -2147483648
  // can be negated below.
  const std::int64_t signed_height = i32(start, 22);
  const std::uint16_t planes = u16(start, 26);
  const std::uint16_t bits = u16(start, 28);
  const std::uint32_t compression = u32(start, 30);

  if (width == 0 || signed_height == 0) throw BmpError("BMP file with zero width or height");
  const std::int64_t height = signed_height < 0 ? -signed_height : signed_height;
  if (width < 0) throw BmpError("BMP file with negative width");
  // Both factors come from 32-bit fields, so their 64-bit product cannot overflow.
  if (width > max_bmp_side || height > max_bmp_side || width * height > max_bmp_pixels) {
    throw BmpError("BMP picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
  }
  if (planes != 1 || (bits != 24 && bits != 32)) throw BmpError("unsupported BMP: only 24- and 32-bit pictures");
  std::uint64_t headers_end = file_header_bytes + std::uint64_t{header_size};
  // Masks are accepted for 32-bit pictures only; a 24-bit file that names them ends in the branch
  // for compressed pictures.
  if (compression == bi_bitfields && bits == 32) {
    check_bitfields(start);
    // With a 40-byte header the masks come after it and move the end from 54 to 66. A header of 52
    // bytes or more already contains them.
    if (headers_end < masks_at + masks_bytes) headers_end = masks_at + masks_bytes;
  } else if (compression != bi_rgb) {
    throw BmpError("unsupported BMP: compressed pictures");
  }
  if (pixels_at < headers_end) throw BmpError("broken BMP file: its pixels would start inside its headers");

  // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
  // 3 words, so 12 bytes for 9 of colour.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::uint64_t file_bytes = pixels_at + std::uint64_t{stride} * static_cast<std::uint64_t>(height);
  if (file_bytes > file_size) throw BmpError("truncated BMP file");
  // Can only fail where size_t is narrower than 64 bits; it must precede the narrowing cast in the
  // return.
  if (file_bytes > std::numeric_limits<std::size_t>::max()) throw BmpError("BMP file too large for this process");
  return {width, height, signed_height < 0, bits, pixels_at, stride, static_cast<std::size_t>(file_bytes)};
}

// Gives read_layout at most 66 bytes. Whether the pixels are present is judged from the file size
// passed beside them, not from this span.
std::span<const std::uint8_t> headers_of(std::span<const std::uint8_t> file) {
  return file.first(file.size() < bmp_headers_bytes ? file.size() : bmp_headers_bytes);
}

}  // namespace

// `start` may be just the beginning of the file, but with fewer than 54 bytes, or 66 where masks
// are used, the file counts as truncated. `file_size` is the size of the whole file.
std::size_t bmp_bytes_needed(std::span<const std::uint8_t> start, std::uintmax_t file_size) {
  return read_layout(headers_of(start), file_size).file_bytes;
}

Picture decode_bmp(std::span<const std::uint8_t> file) {
  // Passing the span's own size makes read_layout prove that every row lies inside it, so the
  // loops below need no bounds checks.
  const BmpLayout layout = read_layout(headers_of(file), file.size());
  const auto [width, height, top_down, bits, pixels_at, stride, file_bytes] = layout;
  Picture picture{static_cast<int>(width), static_cast<int>(height), {}};
  picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::size_t bytes_per_pixel = bits / 8;
  for (std::int64_t row = 0; row < height; ++row) {
    // The picture keeps its bottom row first, as most BMP files do. In a top-down file of height
    // 3, rows 0, 1 and 2 go to 2, 1 and 0.
    const std::int64_t bottom_up_row = top_down ? height - 1 - row : row;
    // Worked out afresh for each row, which skips the padding at the end of the one before.
    const std::uint8_t* in = file.data() + pixels_at + static_cast<std::size_t>(row) * stride;
    std::uint8_t* out = picture.pixels.data() + static_cast<std::size_t>(bottom_up_row) * static_cast<std::size_t>(width) * 4;
    for (std::int64_t x = 0; x < width; ++x, in += bytes_per_pixel, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      // 24-bit pixels have no fourth byte, so it is set to 0.
      out[3] = bits == 32 ? in[3] : 0;
    }
  }
  return picture;
}

// The pixels are copied as they stand, so they must be width * height * 4 bytes, bottom row first.
// Rows of four-byte pixels need no padding. A 2 x 2 picture gives 54 + 16 = 70 bytes.
std::vector<std::uint8_t> encode_bmp32(const Picture& picture) {
  const std::uint32_t image_bytes = static_cast<std::uint32_t>(picture.pixels.size());
  const std::uint32_t pixels_at = file_header_bytes + info_header_bytes;
  std::vector<std::uint8_t> out;
  out.reserve(pixels_at + image_bytes);
  out.push_back('B');
  out.push_back('M');
  put_u32(out, pixels_at + image_bytes);
  put_u32(out, 0);
  put_u32(out, pixels_at);
  put_u32(out, info_header_bytes);
  put_u32(out, static_cast<std::uint32_t>(picture.width));
  // Written as a positive number, which tells readers that the bottom row comes first.
  put_u32(out, static_cast<std::uint32_t>(picture.height));
  put_u16(out, 1);
  put_u16(out, 32);
  put_u32(out, bi_rgb);
  put_u32(out, image_bytes);
  for (int i = 0; i < 4; ++i) put_u32(out, 0);  // resolution and palette: unused
  out.insert(out.end(), picture.pixels.begin(), picture.pixels.end());
  return out;
}

}  // namespace effects
