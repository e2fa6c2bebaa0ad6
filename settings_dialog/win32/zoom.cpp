/*
 * Animates between a single screen point and a window's rectangle; opening and closing pass the
 * same two rectangles in opposite order.
 */
#include "settings_dialog/win32/zoom.h"

namespace settings_dialog {
namespace {

// Both corners are the origin, so the rectangle has no area: X 300, Y 200 gives {300, 200, 300,
// 200}.
RECT point_rect(const ZoomOrigin& origin) { return {origin.X, origin.Y, origin.X, origin.Y}; }

RECT window_rect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

void draw_animated_rects(HWND window, int animation, const RECT& from, const RECT& to) {
  DrawAnimatedRects(window, animation, &from, &to);
}

std::optional<ScreenPoint> pointer_position() {
  POINT at{};
  if (!GetCursorPos(&at)) return std::nullopt;
  return ScreenPoint{at.x, at.y};
}

void ZoomOpen(HWND window, const ZoomOrigin& origin, const AnimateRects& animate) {
  animate(window, IDANI_CAPTION, point_rect(origin), window_rect(window));
}

void ZoomClose(HWND window, const ZoomOrigin& origin, const AnimateRects& animate) {
  animate(window, IDANI_CAPTION, window_rect(window), point_rect(origin));
}

}  // namespace settings_dialog
