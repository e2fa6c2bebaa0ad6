/*
 * Blits the requested rectangle into a temporary top-down DIB section, then copies that memory
 * into a vector the caller owns.
 */
#include "runtime/win32/dc_pixels.h"

#include <cstring>

#include "runtime/win32/bgrx_bitmap.h"
#include "runtime/win32/gdi_scope.h"

namespace runtime {

std::vector<std::uint8_t> copy_bgrx(HDC source, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  BITMAPINFO info = bgrx_bitmap_info(width, -height);  // negative height: rows top-down
  void* bits = nullptr;
  const GdiObject<HBITMAP> copy(CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const MemoryDC dc(source);
  if (!copy || !bits || !dc.get()) return {};
  {
    const ScopedSelectObject selected(dc.get(), copy.get());
    if (!BitBlt(dc.get(), 0, 0, width, height, source, left, top, SRCCOPY)) return {};
  }
  // GDI may batch drawing calls, so the blit must be finished before the bits are read directly.
  GdiFlush();
  // Four bytes per pixel: 3 by 2 gives 24.
  std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * 4);
  std::memcpy(bytes.data(), bits, bytes.size());
  return bytes;
}

}  // namespace runtime
