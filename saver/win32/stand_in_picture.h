#pragma once
// A picture in place of a blank desktop photograph.
//
// On a separate screen-saver desktop (a secure saver, "On resume, display logon screen")
// the photograph shows one flat colour, and disks turned out of it would show nothing. The
// saver then lays a picture over each monitor instead, as the desktop's "fill" style does
// (fill_layout.h): the user's wallpaper, or the preview's sample picture when there is no
// wallpaper or it cannot be loaded (missing, cut short, too large, not a picture). Wallpapers
// go through the runtime's picture loader with its refusals; a picture whose natural size
// exceeds 2^25 pixels is refused here too, before a bitmap that large is made.
//
// Monitors are rectangles in the surface's pixels. The picture is stretched with HALFTONE,
// the platform's smoothing stretch, which averages the pixels a shrunk picture drops.
#include <windows.h>

#include <span>

#include "saver/portable/area.h"

namespace saver {

// When the `width` x `height` picture on `surface` shows one colour over every monitor
// (flat_photograph.h), lays the stand-in picture over each monitor and returns true.
// Otherwise, or when no picture can be had, leaves the surface as it was and returns false.
bool replace_blank_photograph(HDC surface, int width, int height, std::span<const Area> monitors);

}  // namespace saver
