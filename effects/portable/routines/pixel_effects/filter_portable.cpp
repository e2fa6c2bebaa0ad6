// The reference 3 x 3 filters, one colour byte at a time.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "effects/portable/routines/pixel_effects/filter_kernels.h"

namespace effects {

namespace {

// Runs `channel(below, row, above, colour)` for each colour byte of columns
// x_first..x_last; the three pointers point at that byte of the source pixel and of the
// pixels below and above, so [-4] and [4] are its left and right neighbours.
template <class Channel>
void for_columns(const FilterRow& r, int x_first, int x_last, Channel channel) {
  for (int x = x_first; x <= x_last; ++x) {
    const std::size_t at = static_cast<std::size_t>(x - 1) * 4;
    for (std::size_t c = 0; c < 3; ++c) {
      const int colour = static_cast<int>((r.colour >> (8 * c)) & 0xFF);
      r.out[at + c] = channel(r.below + at + c, r.row + at + c, r.above + at + c, colour);
    }
  }
}

}  // namespace

void Edges_portable(const FilterRow& r, int x_first, int x_last) {
  for_columns(r, x_first, x_last, [](const std::uint8_t* b, const std::uint8_t* p, const std::uint8_t* a, int colour) {
    const int neighbours = b[-4] + b[0] + b[4] + p[-4] + p[4] + a[-4] + a[0] + a[4];
    const int v = 8 * p[0] - neighbours + colour;
    return static_cast<std::uint8_t>(std::max(std::min(v, 255), 0));
  });
}

void Relief_portable(const FilterRow& r, int x_first, int x_last) {
  for_columns(r, x_first, x_last, [](const std::uint8_t*, const std::uint8_t* p, const std::uint8_t* a, int colour) {
    const int v = std::abs(p[0] - a[4] - colour);
    return static_cast<std::uint8_t>(std::min(v, 255));
  });
}

void Emboss_portable(const FilterRow& r, int x_first, int x_last) {
  for_columns(r, x_first, x_last, [](const std::uint8_t* b, const std::uint8_t* p, const std::uint8_t* a, int colour) {
    const int K = a[0] + 2 * a[4] + p[4] - p[-4] - 2 * b[-4] - b[0];
    const int s = p[0] + K;
    if (s < 0) return static_cast<std::uint8_t>(colour);
    const int v = s / 2 + 50;
    return static_cast<std::uint8_t>(v > 255 ? colour : v);
  });
}

}  // namespace effects
