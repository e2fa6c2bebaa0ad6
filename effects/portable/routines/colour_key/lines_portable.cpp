// The reference line pass: pixel by pixel, from the last row and column down.
#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/colour_key/colour_key_kernels.h"

namespace effects {

void paint_lines_portable(const Lines& lines) {
  for (int y = lines.height; y > 0; y -= lines.row_step) {
    for (int x = lines.width; x > 0; x -= lines.column_step) {
      write_colour(lines.pixels + pixel_offset(lines.width, x, y), lines.colour);
    }
  }
}

}  // namespace effects
