// The pixel-effects routine. Every sub-mode reads the undo buffer and writes the work
// buffer, addressing neighbours by fixed offsets: a row is W pixels. The 3 x 3 filters
// and Swirl come from the filter kernels (filter_kernels.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "effects/portable/engine/member_codes.h"
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "effects/portable/routines/pixel_effects/swirl.h"
#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

namespace {

// Applies one pixel effect, chosen by an operation code, to a picture of four-byte pixels. The
// public routine finds the source and destination inside one block of memory, then dispatches to a
// neighbour average, a row remap, a 3 x 3 filter or Swirl. Rows and columns count from 1. Effects
// that read neighbours skip the edge pixels lacking one, so those keep whatever the destination
// already held.
struct Buffers {
  int width;
  int height;
  const std::uint8_t* source;  // the undo buffer
  std::uint8_t* destination;   // the work buffer
  std::uint32_t colour;        // as colour_as_pixel_bytes makes it

  std::size_t row_bytes() const { return static_cast<std::size_t>(width) * 4; }
  const std::uint8_t* in(int x, int y) const { return source + pixel_offset(width, x, y); }
  std::uint8_t* out(int x, int y) const { return destination + pixel_offset(width, x, y); }
};

// Copying the bytes avoids any demand on the pointer's alignment or type.
std::uint32_t load(const std::uint8_t* pixel) {
  std::uint32_t value;
  std::memcpy(&value, pixel, 4);
  return value;
}

// Each byte divided by 2^shift and rounded down on its own, so that parts add up
// without carrying into the next byte.
std::uint32_t part(const std::uint8_t* pixel, int shift) {
  // Clearing the low bits first stops them sliding into the byte below. With shift 2, keep is
  // 0xFC, and a byte of 7 becomes 4, then 1.
  const std::uint32_t keep = (0xFFu << shift) & 0xFFu;
  const std::uint32_t mask = keep * 0x01010101u;
  return (load(pixel) & mask) >> shift;
}

// The amount is the number of neighbours averaged; any value but 1, 2, 4 or 8 writes nothing. The
// fourth byte is averaged like the others.
void Average(const Buffers& b, int amount) {
  const std::ptrdiff_t up = static_cast<std::ptrdiff_t>(b.row_bytes());
  const auto store = [](std::uint8_t* out, std::uint32_t value) { std::memcpy(out, &value, 4); };
  switch (amount) {
    case 1:
      for (int y = 1; y <= b.height; ++y) {
        for (int x = 2; x < b.width; ++x) {
          const std::uint8_t* p = b.in(x, y);
          // Rounding each half down loses a little: two neighbours of 255 give 127 + 127 = 254.
          store(b.out(x, y), part(p - 4, 1) + part(p + 4, 1));
        }
      }
      break;
    case 2:
      for (int y = 2; y < b.height; ++y) {
        for (int x = 1; x <= b.width; ++x) {
          const std::uint8_t* p = b.in(x, y);
          store(b.out(x, y), part(p - up, 1) + part(p + up, 1));
        }
      }
      break;
    case 4:
      for (int y = 2; y < b.height; ++y) {
        for (int x = 2; x < b.width; ++x) {
          const std::uint8_t* p = b.in(x, y);
          store(b.out(x, y), part(p - up - 4, 2) + part(p - up + 4, 2) + part(p + up - 4, 2) + part(p + up + 4, 2));
        }
      }
      break;
    case 8:
      for (int y = 2; y < b.height; ++y) {
        for (int x = 2; x < b.width; ++x) {
          const std::uint8_t* p = b.in(x, y);
          // Eight parts of at most 31 sum to 248, so no byte overflows into the next.
          store(b.out(x, y), part(p - up - 4, 3) + part(p - up, 3) + part(p - up + 4, 3) + part(p - 4, 3) +
                                 part(p + 4, 3) + part(p + up - 4, 3) + part(p + up, 3) + part(p + up + 4, 3));
        }
      }
      break;
    default:
      break;
  }
}

// A 3 x 3 filter over rows 2..H - 1, columns 2..W - 1.
void filter_interior(const Buffers& b, FilterPass pass) {
  // Below three columns the range 2..W - 1 is empty, so no kernel is called with it.
  if (b.width < 3) return;
  const std::size_t row_bytes = b.row_bytes();
  for (int y = 2; y < b.height; ++y) {
    const std::uint8_t* row = b.in(1, y);
    const FilterRow r{row - row_bytes, row, row + row_bytes, b.out(1, y), b.width, b.colour};
    pass(r, 2, b.width - 1);
  }
}

void RowWave(const Buffers& b, std::span<const float> table) {
  // One entry per row is needed; a shorter table leaves the destination untouched.
  if (table.size() < static_cast<std::size_t>(b.height)) return;
  for (int y = 1; y <= b.height; ++y) {
    const double s = round_half_even(table[static_cast<std::size_t>(y - 1)]);
    // Written as a negation so that NaN is rejected too, before the conversion to int, which is
    // undefined for it.
    if (!(s >= 1 && s <= b.height)) continue;  // the member's table never holds such rows
    const std::uint8_t* in = b.in(1, static_cast<int>(s));
    std::uint8_t* out = b.out(1, y);
    // Three bytes only: the destination keeps its own fourth byte.
    for (int x = 0; x < b.width; ++x) std::memcpy(out + 4 * x, in + 4 * x, 3);
  }
}

}  // namespace

void pixel_effects_routine(const EffectParams& params, std::span<const float> wave_table) {
  pixel_effects_routine(params, wave_table, kernel_table<FilterKernels>().fastest());
}

void pixel_effects_routine(const EffectParams& params, std::span<const float> wave_table, const FilterKernels& kernels) {
  if (params.PicWidth < 1 || params.PicHeight < 1) return;
  // Widened before multiplying, so that large pictures do not overflow int.
  const std::size_t buffer_bytes = static_cast<std::size_t>(params.PicWidth) * 4 * static_cast<std::size_t>(params.PicHeight);
  // At 100 x 50 a buffer is 20000 bytes: the destination starts at 20000 and the source at 40000.
  const Buffers buffers{params.PicWidth, params.PicHeight, params.PixelBase + 2 * buffer_bytes,
                        params.PixelBase + buffer_bytes, colour_as_pixel_bytes(params.EffectColor)};
  const std::optional<PixelCode> code = code_of_number<PixelCode>(params.EffectOp);
  if (!code) return;  // any other code does nothing
  switch (*code) {
    case PixelCode::Average: Average(buffers, params.EffectAmount); break;
    case PixelCode::Edges: filter_interior(buffers, kernels.Edges); break;
    case PixelCode::Relief: filter_interior(buffers, kernels.Relief); break;
    case PixelCode::RowWave: RowWave(buffers, wave_table); break;
    case PixelCode::Emboss: filter_interior(buffers, kernels.Emboss); break;
    case PixelCode::Swirl:
      // Amounts 1, 2 and 4 turn by a quarter, half and three quarters of a circle at distance
      // max(W, H); any other amount makes a full turn.
      kernels.Swirl(swirl_setup(buffers.width, buffers.height, buffers.source, buffers.destination, buffers.colour,
                                params.EffectAmount));
      break;
  }
}

}  // namespace effects
