// The reference passes: each destination pixel computed from its own (x, y).
#include <cstring>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/centred/bilinear_blend.h"
#include "effects/portable/routines/magnify/magnify_coordinates.h"
#include "effects/portable/routines/magnify/magnify_kernels.h"

namespace effects {

// The source row depends on y alone, so it is found once for the span. With cx = 1 and s = 0.5,
// column 4 maps to 2.5, which rounds to the even column 2.
void MagnifyNearest_span_portable(const MagnifySetup& s, int y, int x_first, int x_last) {
  const int sy = nearest_source(y, s.cy, s.s, s.height);
  for (int x = x_last; x >= x_first; --x) {
    std::uint8_t* out = s.destination + s.offset(x, y);
    const int sx = nearest_source(x, s.cx, s.s, s.width);
    if (sx == 0 || sy == 0) {
      write_colour(out, s.fill);
      continue;
    }
    std::memcpy(out, s.source + s.offset(sx, sy), 3);
  }
}

// A source coordinate of 2.0 gives base 2 with weight 0, and 3.0 also gives base 2 but with weight
// 1, as 1.5 and 2.5 both round to 2.
void MagnifySmooth_span_portable(const MagnifySetup& s, int y, int x_first, int x_last) {
  const BilinearSource row = bilinear_source(y, s.cy, s.s, s.height);
  for (int x = x_last; x >= x_first; --x) {
    std::uint8_t* out = s.destination + s.offset(x, y);
    const BilinearSource column = bilinear_source(x, s.cx, s.s, s.width);
    if (column.base == 0 || row.base == 0) {
      write_colour(out, s.fill);
      continue;
    }
    // A nonzero base is at most count - 1, so the right neighbour and the next row in memory stay
    // inside the picture.
    const std::uint8_t* p00 = s.source + s.offset(column.base, row.base);
    const std::uint8_t* p10 = p00 + 4;
    const std::uint8_t* p01 = p00 + static_cast<std::size_t>(s.width) * 4;
    const std::uint8_t* p11 = p01 + 4;
    for (int c = 0; c < 3; ++c) out[c] = blend_byte(p00, p10, p01, p11, c, column.weight, row.weight);
  }
}

}  // namespace effects
