#pragma once
// Draws the banded backdrop (settings_dialog/portable/backdrop_bands.h) into the persistent
// surface of a window or picture box, one line per pixel row across its whole width, and
// shows it. Later repaints copy the stored picture.
#include "runtime/win32/surface_window.h"
#include "settings_dialog/portable/backdrop_bands.h"

namespace settings_dialog {

void draw_backdrop(runtime::SurfaceWindow& window, BandTint tint);

}  // namespace settings_dialog
