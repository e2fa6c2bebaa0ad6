// The reference passes: each destination pixel computed from its own (x, y).
#include <cmath>
#include <cstring>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/centred/bilinear_blend.h"
#include "effects/portable/routines/rotation/rotation_kernels.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

// Turns each destination pixel back to its source point, so none in the span is left unwritten.
// With K = 0, S = 1 and the centre at (5, 5), pixel (7, 5) has dx = 2 and dy = 0 and reads (5, 7).
void RotateNearest_span_portable(const RotationSetup& s, int y, int x_first, int x_last) {
  const double dy = y - static_cast<double>(s.cy);
  for (int x = x_last; x >= x_first; --x) {
    const double dx = x - static_cast<double>(s.cx);
    std::uint8_t* out = s.destination + s.offset(x, y);
    // Written as "not inside" so that NaN takes the fill colour too.
    const double sx = round_half_even(dx * s.K - dy * s.S + s.cx);
    // Tested while still a double, because converting NaN or a value beyond int's range to int is
    // undefined.
    if (!(sx >= 1 && sx <= s.width)) {
      write_colour(out, s.fill);
      continue;
    }
    const double sy = round_half_even(dy * s.K + dx * s.S + s.cy);
    if (!(sy >= 1 && sy <= s.height)) {
      write_colour(out, s.fill);
      continue;
    }
    std::memcpy(out, s.source + s.offset(static_cast<int>(sx), static_cast<int>(sy)), 3);
  }
}

void RotateSmooth_span_portable(const RotationSetup& s, int y, int x_first, int x_last) {
  constexpr float half = 0.5f;
  const double dy = y - static_cast<double>(s.cy);
  for (int x = x_last; x >= x_first; --x) {
    const double dx = x - static_cast<double>(s.cx);
    std::uint8_t* out = s.destination + s.offset(x, y);
    const float fx = narrow_to_float(dx * s.K - dy * s.S + s.cx);
    const float fy = narrow_to_float(dy * s.K + dx * s.S + s.cy);
    // The base is the column at or left of the point: fx = 2.3 gives 1.8, so ix = 2 and wx = 0.3.
    // Halves go to even, so fx = 3 gives 2.5, ix = 2 and wx = 1: a weight can be 1 as well as 0.
    const double ix = round_half_even(static_cast<double>(fx) - half);
    const double iy = round_half_even(static_cast<double>(fy) - half);
    // The base pixel needs a right and an upper neighbour inside the picture.
    if (!(ix >= 1 && ix < s.width && iy >= 1 && iy < s.height)) {
      write_colour(out, s.fill);
      continue;
    }
    const float wx = static_cast<float>(fx - ix);
    const float wy = static_cast<float>(fy - iy);
    const std::uint8_t* p00 = s.source + s.offset(static_cast<int>(ix), static_cast<int>(iy));
    const std::uint8_t* p10 = p00 + 4;
    // A higher y lies later in memory, so the row above is one row of bytes further on; `iy <
    // s.height` keeps it inside the picture.
    const std::uint8_t* p01 = p00 + static_cast<std::size_t>(s.width) * 4;
    const std::uint8_t* p11 = p01 + 4;
    for (int c = 0; c < 3; ++c) out[c] = blend_byte(p00, p10, p01, p11, c, wx, wy);
  }
}

}  // namespace effects
