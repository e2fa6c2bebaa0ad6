#pragma once
// The point the dialog zooms open from and closed into: where the pointer was when the
// dialog loaded, in screen pixels, kept as two signed 16-bit numbers.
#include <cstdint>
#include <optional>

namespace settings_dialog {

struct ScreenPoint {
  long x, y;
};

struct ZoomOrigin {
  std::int16_t X = 0;
  std::int16_t Y = 0;

  // Takes the pointer position read at load; none (the read failed) gives the screen's
  // top-left corner. A coordinate outside the 16-bit range is not stored and keeps its
  // previous value.
  void record(std::optional<ScreenPoint> pointer);
};

}  // namespace settings_dialog
