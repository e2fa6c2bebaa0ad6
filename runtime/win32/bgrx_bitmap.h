#pragma once
// The description of a 32-bit BGRX bitmap (blue, green, red, a fourth byte; rows without
// padding), the layout of the engine's buffers and of the persistent surfaces: one place for
// what DIB sections, GetDIBits and StretchDIBits are told.
#include <windows.h>

#include <cstdlib>

namespace runtime {

// `height` positive: rows bottom-up; negative: rows top-down.
inline BITMAPINFO bgrx_bitmap_info(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = DWORD(std::abs(height)) * DWORD(width) * 4;
  return info;
}

}  // namespace runtime
