#pragma once
// A rectangle of pixels: its top-left corner and its size. Monitors, the saver window and
// the part of a picture laid over a monitor are all areas.
namespace saver {

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Area&) const = default;
};

}  // namespace saver
