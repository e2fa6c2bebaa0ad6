#pragma once
// Whether a photograph of the desktop shows nothing at all: one colour over every monitor.
// That is what the saver gets on a separate screen-saver desktop, where turning parts of
// the photograph would turn a blank screen.
//
// The photograph is 32-bit BGRX: `width` x `height` pixels, rows top-down with no padding,
// blue, green and red in bytes 0 to 2; the fourth byte is ignored. Monitors are rectangles
// in the photograph's pixels; the parts of them outside the photograph, and the pixels
// outside every monitor, do not count. Every counted pixel is compared, not a sample.
#include <cstdint>
#include <span>

#include "saver/portable/area.h"

namespace saver {

struct BgrxPicture {
  std::span<const std::uint8_t> bytes;  // width * height * 4
  int width = 0;
  int height = 0;
};

// True when the counted pixels all have one colour; false when two differ, and false when
// no pixel counts (no monitor meets the photograph, or its bytes are too few): there is then
// nothing to replace.
bool one_colour_everywhere(const BgrxPicture& photograph, std::span<const Area> monitors);

}  // namespace saver
