#pragma once
// Writing bitmap files: a bottom-up BI_RGB file of 24 or 32 bits a pixel, its 14-byte
// file header, then a 40-byte info header (dib_header), then the rows, each padded to four
// bytes. The Win32 picture saver lays out its file here and has the platform fill the rows;
// encode_bmp fills them from a picture in the pixel store's layout.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/portable/bitmap/bmp_decode.h"
#include "runtime/portable/bitmap/dib_header.h"

namespace bitmap {

inline constexpr std::size_t bmp_pixels_at = bmp_file_header_bytes + bmp_info_header_bytes;

struct BmpFileLayout {
  DibHeader info;
  std::uint64_t file_bytes = 0;  // 64-bit: a caller checks a wide picture's size before it makes room
};

// `width` and `height` are not negative.
BmpFileLayout bmp_file_layout(std::int32_t width, std::int32_t height, BmpDepth depth);

// The file's bytes: its headers, then zeros where the rows go, from bmp_pixels_at on.
std::vector<std::uint8_t> bmp_file_with_headers(const BmpFileLayout& layout);

// Blue, green, red of each pixel, and for 32 bits its fourth byte too.
std::vector<std::uint8_t> encode_bmp(const Picture& picture, BmpDepth depth);

}  // namespace bitmap
