/*
 * Keeps a bitmap selected in a memory context that drawing code writes to and paint copies from.
 * resize must succeed once before there is a real bitmap to draw on; it builds the new bitmap
 * completely before swapping it in, so a failed allocation leaves the old one in use. The pixel
 * pointer is replaced together with the bitmap it belongs to.
 */
#include "runtime/win32/surface.h"

#include <algorithm>

#include "runtime/win32/bgrx_bitmap.h"

namespace runtime {
namespace {

void fill_dc(HDC dc, const RECT& area, COLORREF color) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  FillRect(dc, &area, brush.get());
}

struct NewBitmap {
  GdiObject<HBITMAP> bitmap;
  std::uint8_t* bits = nullptr;
};

// A 32-bit bottom-up section where the screen has 32 bits a pixel, else a compatible bitmap.
NewBitmap new_bitmap(HDC screen, int width, int height) {
  // `bits` stays null on this path, which is how pixels() knows to return an empty span.
  if (GetDeviceCaps(screen, BITSPIXEL) != 32) return {GdiObject<HBITMAP>(CreateCompatibleBitmap(screen, width, height))};
  BITMAPINFO info = bgrx_bitmap_info(width, height);  // positive height: rows bottom-up
  void* bits = nullptr;
  GdiObject<HBITMAP> section(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section) return {};
  return {std::move(section), static_cast<std::uint8_t*>(bits)};
}

}  // namespace

Surface::Surface() : dc_(nullptr) {}

Surface::~Surface() {
  // GDI does not delete a bitmap that is still selected, so the context's first bitmap goes back
  // before the members are destroyed.
  if (original_bitmap_) SelectObject(dc_.get(), original_bitmap_);
}

void Surface::resize(int width, int height, COLORREF back_color) {
  // A zero or negative side becomes 1, so there is a bitmap even for a collapsed window.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;

  const ScopedGetDC screen(nullptr);
  NewBitmap grown = new_bitmap(screen.get(), width, height);
  if (!grown.bitmap) return;  // keeps the old surface
  {
    // The new bitmap is prepared in a second context because the old one is still selected in dc_.
    // This scope must end before the swap, or the new bitmap would still be selected here.
    MemoryDC staging(screen.get());
    ScopedSelectObject select(staging.get(), grown.bitmap.get());
    fill_dc(staging.get(), RECT{0, 0, width, height}, back_color);
    // Going from 100 by 80 to 150 by 60 copies 100 by 60 pixels; the 50 columns on the right keep
    // back_color.
    if (bitmap_) BitBlt(staging.get(), 0, 0, std::min(width, width_), std::min(height, height_), dc_.get(), 0, 0, SRCCOPY);
  }
  const HGDIOBJ previous = SelectObject(dc_.get(), grown.bitmap.get());
  // Only the first swap yields the context's own bitmap; later ones yield the surface's previous
  // bitmap.
  if (!original_bitmap_) original_bitmap_ = previous;
  // The assignment frees the old bitmap, so it must follow the swap that deselected it.
  bitmap_ = std::move(grown.bitmap);
  bits_ = grown.bits;
  width_ = width;
  height_ = height;
}

void Surface::clear(COLORREF back_color) { fill(RECT{0, 0, width_, height_}, back_color); }

void Surface::fill(const RECT& area, COLORREF color) { fill_dc(dc_.get(), area, color); }

std::span<std::uint8_t> Surface::pixels() {
  if (!bits_) return {};
  // GDI may batch drawing calls; without the flush the memory could lack the latest ones.
  GdiFlush();
  return {bits_, std::size_t(width_) * height_ * 4};
}

void Surface::paint(HDC target, const RECT& area) const {
  // Source and target use the same coordinates, so the surface's corner lies at the target's
  // origin.
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(),
         area.left, area.top, SRCCOPY);
}

}  // namespace runtime
