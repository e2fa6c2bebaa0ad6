#pragma once
// A persistent drawing surface: a bitmap selected into its own memory device context for
// its whole life. What is drawn there survives repaints; a repaint copies it to the screen.
//
// On a screen of 32 bits a pixel the bitmap is a 32-bit DIB section whose pixels are open to
// the program: width * height pixels of four bytes (blue, green, red, a fourth byte never
// shown), rows bottom-up, no row padding, the layout of the picture engine's buffers. A
// picture then moves in and out of the surface as a copy of rows, with no conversion. On a
// screen of any other depth it is a bitmap compatible with the screen, so that whatever is
// drawn there is reduced to the screen's colours at once, as the screen shows it, and
// `pixels()` is empty.
#include <windows.h>

#include <cstdint>
#include <span>

#include "runtime/win32/gdi_scope.h"

namespace runtime {

class Surface {
 public:
  Surface();
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Changes the size in pixels, keeping what still fits; new area takes `back_color`.
  void resize(int width, int height, COLORREF back_color);
  void clear(COLORREF back_color);
  // Fills `area` (surface pixels) with `color`.
  void fill(const RECT& area, COLORREF color);

  HDC dc() const { return dc_.get(); }
  HBITMAP bitmap() const { return bitmap_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // The surface's pixels in the layout above, after GDI has finished what was drawn so far
  // (GdiFlush); empty where the surface is not a 32-bit section. Valid until the next resize.
  std::span<std::uint8_t> pixels();

  // Copies the part of the surface under `area` (client pixels) to `target`.
  void paint(HDC target, const RECT& area) const;

 private:
  MemoryDC dc_;
  GdiObject<HBITMAP> bitmap_;
  HGDIOBJ original_bitmap_ = nullptr;
  std::uint8_t* bits_ = nullptr;  // the section's pixels; null for a compatible bitmap
  int width_ = 0;
  int height_ = 0;
};

}  // namespace runtime
