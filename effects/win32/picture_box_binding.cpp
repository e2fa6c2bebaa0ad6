#include "effects/win32/picture_box_binding.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/portable/scale.h"
#include "runtime/win32/bgrx_bitmap.h"
#include "runtime/win32/gdi_scope.h"

namespace effects {
namespace {

std::size_t bytes_of(PixelSize size) {
  return size.width > 0 && size.height > 0 ? std::size_t(size.width) * std::size_t(size.height) * 4 : 0;
}


// Copies the overlap of two pictures in the buffers' layout with their top-left corners
// together, so a surface of another size than the box (a box with a border, say) keeps its
// picture where it was. Rows run bottom-up, so the top rows are the last ones of each.
void copy_top_left(std::span<const std::uint8_t> from, PixelSize from_size, std::span<std::uint8_t> to,
                   PixelSize to_size) {
  const std::size_t row_bytes = std::size_t(std::min(from_size.width, to_size.width)) * 4;
  for (int row = 1; row <= std::min(from_size.height, to_size.height); ++row) {
    std::memcpy(to.data() + std::size_t(to_size.height - row) * to_size.width * 4,
                from.data() + std::size_t(from_size.height - row) * from_size.width * 4, row_bytes);
  }
}

PixelSize size_of(const runtime::Surface& surface) { return {surface.width(), surface.height()}; }

}  // namespace

PixelSize PictureBoxBinding::pixel_size() const {
  // The box's outer size.
  const runtime::PixelRect outer = box_.place<runtime::Pixels>();
  return {runtime::whole_pixels(outer.width), runtime::whole_pixels(outer.height)};
}

int PictureBoxBinding::bits_per_pixel() const { return GetDeviceCaps(box_.surface().dc(), BITSPIXEL); }

std::uint32_t PictureBoxBinding::background_colour() const { return box_.back_color(); }

bool PictureBoxBinding::read_picture(std::span<std::uint8_t> buffer) {
  runtime::Surface& surface = box_.surface();
  const PixelSize size = pixel_size();
  if (!surface.bitmap() || buffer.size() != bytes_of(size)) return false;
  if (const std::span<std::uint8_t> pixels = surface.pixels(); !pixels.empty()) {
    copy_top_left(pixels, size_of(surface), buffer, size);
    return true;
  }
  return read_converted(buffer, size);
}

bool PictureBoxBinding::read_converted(std::span<std::uint8_t> buffer, PixelSize size) {
  const runtime::Surface& surface = box_.surface();
  runtime::MemoryDC dc(nullptr);
  if (!dc.get()) return false;
  runtime::ScopedSelectObject select(dc.get(), surface.bitmap());
  BITMAPINFO info = runtime::bgrx_bitmap_info(surface.width(), surface.height());
  const auto read = [&](std::uint8_t* into) {
    GetDIBits(dc.get(), surface.bitmap(), 0, UINT(surface.height()), into, &info, DIB_PAL_COLORS);
  };
  if (surface.width() == size.width && surface.height() == size.height) {
    read(buffer.data());
    return true;
  }
  std::vector<std::uint8_t> image_bits(bytes_of(size_of(surface)));
  read(image_bits.data());
  copy_top_left(image_bits, size_of(surface), buffer, size);
  return true;
}

bool PictureBoxBinding::draw(std::span<const std::uint8_t> buffer, PixelSize size) {
  box_.clear_picture();
  runtime::Surface& surface = box_.surface();
  // A box larger than the picture shows its back colour around it, not an older drawing.
  surface.fill(RECT{size.width, 0, surface.width(), surface.height()}, box_.back_color());
  surface.fill(RECT{0, size.height, std::min(size.width, surface.width()), surface.height()}, box_.back_color());
  box_.set_visible(true);
  if (bytes_of(size) == 0 || buffer.size() < bytes_of(size)) return false;
  if (const std::span<std::uint8_t> pixels = surface.pixels(); !pixels.empty()) {
    copy_top_left(buffer, size, pixels, size_of(surface));
  } else {
    const BITMAPINFO info = runtime::bgrx_bitmap_info(size.width, size.height);
    const int lines = StretchDIBits(surface.dc(), 0, 0, size.width, size.height, 0, 0, size.width, size.height,
                                    buffer.data(), &info, DIB_PAL_COLORS, SRCCOPY);
    if (lines == 0) return false;
  }
  box_.refresh();
  return true;
}

}  // namespace effects
