#pragma once
// The screen's metrics, read once: the program does not follow a change of the screen's
// dots per inch while it runs, as the system's own dialogs of its time did not. The
// monitors are read when asked, in the system's pixels; one DPI holds for all of them.
#include <windows.h>

#include <vector>

#include "runtime/portable/scale.h"

namespace runtime {

// The twips per pixel of the screen; place.h converts lengths with it.
const Scale& screen_scale();

// The primary screen's size in twips.
Twips screen_width_twips();
Twips screen_height_twips();

// The rectangle that every monitor together spans, in screen pixels: its left and top are
// negative where a monitor lies left of or above the primary. The primary screen where
// the system reports no virtual screen.
RECT virtual_screen();

// Each monitor's rectangle in screen pixels, the primary first; empty when the system
// cannot say.
std::vector<RECT> monitors();

}  // namespace runtime
