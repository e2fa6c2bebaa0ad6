#pragma once
// Reading pixels in tests: from any device context or from the screen, through a 32-bit
// top-down DIB, as colour numbers.
#include <windows.h>

#include <vector>

#include "runtime/win32/gdi_scope.h"

namespace test_support {

using Pixels = std::vector<COLORREF>;  // rows top first

// The pixels of `source` in the given rectangle, read through a 32-bit top-down DIB.
inline Pixels read_pixels(HDC source, int left, int top, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  runtime::GdiObject<HBITMAP> dib(CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const runtime::MemoryDC memory(source);
  Pixels pixels;
  if (!dib || !memory.get()) return pixels;
  {
    const runtime::ScopedSelectObject selected(memory.get(), dib.get());
    BitBlt(memory.get(), 0, 0, width, height, source, left, top, SRCCOPY);
  }
  GdiFlush();
  const auto* quads = static_cast<const RGBQUAD*>(bits);
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
  }
  return pixels;
}

inline Pixels read_screen(int left, int top, int width, int height) {
  const runtime::ScopedGetDC screen(nullptr);
  return read_pixels(screen.get(), left, top, width, height);
}

}  // namespace test_support
