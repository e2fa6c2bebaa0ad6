#pragma once
// A persistent drawing surface: a bitmap compatible with the screen, selected into its own
// memory device context for its whole life. What is drawn there survives repaints; a
// repaint copies it to the screen.
#include <windows.h>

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

  HDC dc() const { return dc_.get(); }
  HBITMAP bitmap() const { return bitmap_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Copies the part of the surface under `area` (client pixels) to `target`.
  void paint(HDC target, const RECT& area) const;

 private:
  MemoryDC dc_;
  GdiObject<HBITMAP> bitmap_;
  HGDIOBJ original_bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace runtime
