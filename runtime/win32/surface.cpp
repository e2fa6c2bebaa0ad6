#include "runtime/win32/surface.h"

#include <algorithm>

namespace runtime {
namespace {

void fill(HDC dc, const RECT& area, COLORREF color) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  FillRect(dc, &area, brush.get());
}

}  // namespace

Surface::Surface() : dc_(nullptr) {}

Surface::~Surface() {
  if (original_bitmap_) SelectObject(dc_.get(), original_bitmap_);
}

void Surface::resize(int width, int height, COLORREF back_color) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;

  const ScopedGetDC screen(nullptr);
  GdiObject<HBITMAP> grown(CreateCompatibleBitmap(screen.get(), width, height));
  if (!grown) return;  // keeps the old surface
  {
    MemoryDC staging(screen.get());
    ScopedSelectObject select(staging.get(), grown.get());
    fill(staging.get(), RECT{0, 0, width, height}, back_color);
    if (bitmap_) BitBlt(staging.get(), 0, 0, std::min(width, width_), std::min(height, height_), dc_.get(), 0, 0, SRCCOPY);
  }
  const HGDIOBJ previous = SelectObject(dc_.get(), grown.get());
  if (!original_bitmap_) original_bitmap_ = previous;
  bitmap_ = std::move(grown);
  width_ = width;
  height_ = height;
}

void Surface::clear(COLORREF back_color) { fill(dc_.get(), RECT{0, 0, width_, height_}, back_color); }

void Surface::paint(HDC target, const RECT& area) const {
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(),
         area.left, area.top, SRCCOPY);
}

}  // namespace runtime
