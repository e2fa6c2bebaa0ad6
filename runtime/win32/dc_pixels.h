#pragma once
// The pixels of any device context, whatever its bitmap's format, as 32-bit BGRX bytes
// (blue, green, red, a fourth byte) with the top row first and no padding: copied through a
// DIB section of that layout, since GetDIBits would want the bitmap out of its context.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace runtime {

// The `width` x `height` rectangle of `source` at `left`, `top`; empty when the size is not
// positive or the copy cannot be made.
std::vector<std::uint8_t> copy_bgrx(HDC source, int left, int top, int width, int height);

}  // namespace runtime
