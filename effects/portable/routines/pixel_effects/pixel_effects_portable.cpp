// The pixel-effects routine. Every sub-mode reads the undo buffer and writes the work
// buffer, addressing neighbours by fixed offsets: a row is W pixels. The 3 x 3 filters
// come from the filter kernels (filter_kernels.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

#include "effects/portable/engine/member_codes.h"
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

namespace {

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

std::uint32_t load(const std::uint8_t* pixel) {
  std::uint32_t value;
  std::memcpy(&value, pixel, 4);
  return value;
}

// Each byte divided by 2^shift and rounded down on its own, so that parts add up
// without carrying into the next byte.
std::uint32_t part(const std::uint8_t* pixel, int shift) {
  const std::uint32_t keep = (0xFFu << shift) & 0xFFu;
  const std::uint32_t mask = keep * 0x01010101u;
  return (load(pixel) & mask) >> shift;
}

void Average(const Buffers& b, int amount) {
  const std::ptrdiff_t up = static_cast<std::ptrdiff_t>(b.row_bytes());
  const auto store = [](std::uint8_t* out, std::uint32_t value) { std::memcpy(out, &value, 4); };
  switch (amount) {
    case 1:
      for (int y = 1; y <= b.height; ++y) {
        for (int x = 2; x < b.width; ++x) {
          const std::uint8_t* p = b.in(x, y);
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
  if (b.width < 3) return;
  const std::size_t row_bytes = b.row_bytes();
  for (int y = 2; y < b.height; ++y) {
    const std::uint8_t* row = b.in(1, y);
    const FilterRow r{row - row_bytes, row, row + row_bytes, b.out(1, y), b.width, b.colour};
    pass(r, 2, b.width - 1);
  }
}

void RowWave(const Buffers& b, std::span<const float> table) {
  if (table.size() < static_cast<std::size_t>(b.height)) return;
  for (int y = 1; y <= b.height; ++y) {
    const double s = round_half_even(table[static_cast<std::size_t>(y - 1)]);
    if (!(s >= 1 && s <= b.height)) continue;  // the member's table never holds such rows
    const std::uint8_t* in = b.in(1, static_cast<int>(s));
    std::uint8_t* out = b.out(1, y);
    for (int x = 0; x < b.width; ++x) std::memcpy(out + 4 * x, in + 4 * x, 3);
  }
}

// The angle depends on the distance from the centre alone, so its cosine and sine are
// computed once for the up to four pixels at (cx +- |dx|, cy +- |dy|); each pixel is then
// mapped from its own dx and dy as the class does.
void Swirl(const Buffers& b, int amount) {
  const double R = std::max(b.width, b.height);
  const int cx = b.width / 2;
  const int cy = b.height / 2;
  constexpr double pi = std::numbers::pi;
  const double k = amount == 1 ? pi / 2 : amount == 2 ? pi : amount == 4 ? 3 * pi / 2 : 2 * pi;
  const auto map = [&](int x, int y, double C, double S) {
    std::uint8_t* out = b.out(x, y);
    const double dx = x - cx;
    const double dy = y - cy;
    const double sx = round_half_even(dx * C - dy * S + cx);
    const double sy = round_half_even(dx * S + dy * C + cy);
    // The outermost columns and rows are not accepted as sources.
    if (!(sx > 1 && sx < b.width && sy > 1 && sy < b.height)) {
      write_colour(out, b.colour);
      return;
    }
    std::memcpy(out, b.in(static_cast<int>(sx), static_cast<int>(sy)), 3);
  };
  const int reach_x = std::max(cx - 1, b.width - cx);
  const int reach_y = std::max(cy - 1, b.height - cy);
  // Angles for a block of column distances at a time, so that the rows are still
  // written in order and wide pictures need no more than the block.
  constexpr int block = 1024;
  std::array<double, block> C{}, S{};
  for (int ady = 0; ady <= reach_y; ++ady) {
    for (int first = 0; first <= reach_x; first += block) {
      const int count = std::min(block, reach_x - first + 1);
      for (int i = 0; i < count; ++i) {
        const double adx = first + i;
        const double theta = std::sqrt(adx * adx + static_cast<double>(ady) * ady) / R * k;
        C[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(theta));
        S[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(theta));
      }
      for (const int y_sign : {1, -1}) {
        const int y = cy + y_sign * ady;
        if (y < 1 || y > b.height || (ady == 0 && y_sign < 0)) continue;
        for (const int x_sign : {1, -1}) {
          for (int i = 0; i < count; ++i) {
            const int adx = first + i;
            const int x = cx + x_sign * adx;
            if (x < 1 || x > b.width || (adx == 0 && x_sign < 0)) continue;
            map(x, y, C[static_cast<std::size_t>(i)], S[static_cast<std::size_t>(i)]);
          }
        }
      }
    }
  }
}

}  // namespace

void pixel_effects_routine(const EffectParams& params, std::span<const float> wave_table) {
  pixel_effects_routine(params, wave_table, kernel_table<FilterKernels>().fastest());
}

void pixel_effects_routine(const EffectParams& params, std::span<const float> wave_table, const FilterKernels& kernels) {
  if (params.PicWidth < 1 || params.PicHeight < 1) return;
  const std::size_t buffer_bytes = static_cast<std::size_t>(params.PicWidth) * 4 * static_cast<std::size_t>(params.PicHeight);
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
    case PixelCode::Swirl: Swirl(buffers, params.EffectAmount); break;
  }
}

}  // namespace effects
