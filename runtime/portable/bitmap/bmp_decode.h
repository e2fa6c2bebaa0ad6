#pragma once
// Reading bitmap files into pictures.
//
// decode_bmp accepts uncompressed 24- and 32-bit files (BI_RGB, or BI_BITFIELDS with the
// usual blue-green-red masks), bottom-up or top-down, with any info header of 40 bytes
// or more. The result is in the pixel store's layout: four bytes a pixel (blue, green,
// red, fourth byte: 0 from a 24-bit file, the file's fourth byte from a 32-bit one),
// rows bottom-up, no padding. Files come from anywhere: every size is checked before it
// is used, so a hostile or truncated file gives BmpError and nothing else. The pixels
// must start after the headers (and the colour masks), never inside them.
//
// bmp_bytes_needed lets a reader check a file's headers before it reads the rest, and
// then read only the bytes the picture needs, however long the file is.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace bitmap {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, layout above
};

struct BmpError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Large enough for any screen; three buffers of it still fit a 32-bit process.
inline constexpr int max_bmp_side = 16384;
inline constexpr std::int64_t max_bmp_pixels = std::int64_t{1} << 24;

// The file header, a 40-byte info header and the three colour masks after it.
inline constexpr std::size_t bmp_headers_bytes = 66;

// `start` is the beginning of a file of `file_size` bytes (its first bmp_headers_bytes
// bytes, or all of a shorter file). Checks the headers and returns how many bytes from
// the start the picture needs, headers and pixel rows, never more than file_size.
std::size_t bmp_bytes_needed(std::span<const std::uint8_t> start, std::uintmax_t file_size);

// `file` may end right after the pixel rows or go on; what follows them is not read.
Picture decode_bmp(std::span<const std::uint8_t> file);

}  // namespace bitmap
