#pragma once
// The platform's BITMAPINFO for the portable DIB header, and the description of a 32-bit
// BGRX bitmap (blue, green, red, a fourth byte; rows without padding), the layout of the
// engine's buffers and of the persistent surfaces: one place for what DIB sections,
// GetDIBits and StretchDIBits are told.
#include <windows.h>

#include <cstring>

#include "runtime/portable/bitmap/dib_header.h"

namespace runtime {

// Windows lays out BITMAPINFOHEADER as the file does: little-endian, in the same order.
inline BITMAPINFO bitmap_info(const bitmap::DibHeader& header) {
  static_assert(sizeof(BITMAPINFOHEADER) == bitmap::bmp_info_header_bytes);
  BITMAPINFO info{};
  const auto bytes = header.bytes();
  std::memcpy(&info.bmiHeader, bytes.data(), bytes.size());
  return info;
}

// `height` positive: rows bottom-up; negative: rows top-down.
inline BITMAPINFO bgrx_bitmap_info(int width, int height) {
  return bitmap_info(bitmap::dib_header(width, height, bitmap::BmpDepth::bits32));
}

}  // namespace runtime
