#pragma once
// A rectangle of pixels: left and top inside, right and bottom just outside, as Win32's
// RECT has them, so a monitor's rectangle passes over unchanged.
namespace saver {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace saver
