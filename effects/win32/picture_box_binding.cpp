#include "effects/win32/picture_box_binding.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/screen.h"

namespace effects {
namespace {

BITMAPINFOHEADER dib_header(int width, int height) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;  // positive: rows bottom-up
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = DWORD(std::abs(height)) * ((DWORD(width) * 32 + 31) / 32) * 4;
  return header;
}

}  // namespace

PixelSize PictureBoxBinding::pixel_size() const {
  // The outer size in twips over the twips per pixel: the box's outer size in pixels.
  const double width = runtime::screen_scale().pixels_x(box_.width_twips());
  const double height = runtime::screen_scale().pixels_y(box_.height_twips());
  return {int(std::nearbyint(width)), int(std::nearbyint(height))};
}

int PictureBoxBinding::bits_per_pixel() const { return GetDeviceCaps(box_.surface().dc(), BITSPIXEL); }

std::uint32_t PictureBoxBinding::background_colour() const { return box_.back_color(); }

bool PictureBoxBinding::read_picture(std::span<std::uint8_t> buffer) {
  const HBITMAP image = box_.surface().bitmap();
  BITMAP facts{};
  if (!image || GetObjectA(image, sizeof facts, &facts) != sizeof facts) return false;
  const PixelSize size = pixel_size();
  if (buffer.size() != std::size_t(size.width) * size.height * 4) return false;

  runtime::MemoryDC dc(nullptr);
  if (!dc.get()) return false;
  runtime::ScopedSelectObject select(dc.get(), image);
  BITMAPINFOHEADER header = dib_header(facts.bmWidth, facts.bmHeight);
  if (facts.bmWidth == size.width && facts.bmHeight == size.height) {
    GetDIBits(dc.get(), image, 0, UINT(size.height), buffer.data(), reinterpret_cast<BITMAPINFO*>(&header),
              DIB_PAL_COLORS);
    return true;
  }
  // An image of another size than the box (a box with a border, say): read it whole and
  // copy the overlap row by row with the top-left corners together, so the read stays
  // inside the buffer and drawing the buffer back shows the picture where it was.
  std::vector<std::uint8_t> image_bits(std::size_t(facts.bmWidth) * 4 * facts.bmHeight);
  GetDIBits(dc.get(), image, 0, UINT(facts.bmHeight), image_bits.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_PAL_COLORS);
  const std::size_t row_bytes = std::size_t(std::min<int>(facts.bmWidth, size.width)) * 4;
  // Rows run bottom-up, so the top rows are the last ones of each.
  for (int row = 1; row <= std::min<int>(facts.bmHeight, size.height); ++row) {
    std::memcpy(buffer.data() + std::size_t(size.height - row) * size.width * 4,
                image_bits.data() + std::size_t(facts.bmHeight - row) * facts.bmWidth * 4, row_bytes);
  }
  return true;
}

bool PictureBoxBinding::draw(std::span<const std::uint8_t> buffer, PixelSize size) {
  box_.clear_picture();
  // A box larger than the picture shows its back colour around it, not an older drawing.
  if (box_.surface().width() > size.width || box_.surface().height() > size.height) {
    box_.surface().clear(box_.back_color());
  }
  box_.set_visible(true);
  BITMAPINFOHEADER header = dib_header(size.width, size.height);
  const int lines = StretchDIBits(box_.surface().dc(), 0, 0, size.width, size.height, 0, 0, size.width,
                                  size.height, buffer.data(), reinterpret_cast<BITMAPINFO*>(&header),
                                  DIB_PAL_COLORS, SRCCOPY);
  if (lines == 0) return false;
  box_.refresh();
  return true;
}

}  // namespace effects
