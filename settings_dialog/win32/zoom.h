#pragma once
// The caption animation of the settings dialog: it opens from the point where the pointer
// was when it loaded out to the window's rectangle, and closes from the window's
// rectangle back into that same point (not where the pointer is at closing).
//
// The animation itself is the platform's DrawAnimatedRects with IDANI_CAPTION, reached
// through AnimateRects so that tests can see what is passed (Wine draws nothing).
// Results are ignored: an animation that fails simply does not show.
#include <windows.h>

#include <functional>

#include "settings_dialog/portable/zoom_origin.h"

namespace settings_dialog {

using AnimateRects = std::function<void(HWND window, int animation, const RECT& from, const RECT& to)>;

// The platform's DrawAnimatedRects.
void draw_animated_rects(HWND window, int animation, const RECT& from, const RECT& to);

// The pointer position now, or none when it cannot be read.
std::optional<ScreenPoint> pointer_position();

void ZoomOpen(HWND window, const ZoomOrigin& origin, const AnimateRects& animate);
void ZoomClose(HWND window, const ZoomOrigin& origin, const AnimateRects& animate);

}  // namespace settings_dialog
