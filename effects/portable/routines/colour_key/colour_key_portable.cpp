// The colour-key routine, in place on the work buffer.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

#include "effects/portable/engine/member_codes.h"
#include "effects/portable/routines/colour_key/colour_key.h"
#include "effects/portable/simd/rounding.h"
#include "effects/portable/engine/pixel_layout.h"

namespace effects {

namespace {

struct Work {
  int width;
  int height;
  std::uint8_t* pixels;
  std::uint32_t key;        // EffectColor, whole
  std::uint8_t colour[3];   // blue, green, red

  std::uint8_t* at(int x, int y) const { return pixels + pixel_offset(width, x, y); }
  void paint(int x, int y) const { std::memcpy(at(x, y), colour, 3); }
  bool is_key(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return (static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]) == key;
  }
  // Each channel becomes f * p + (1 - f) * colour, rounded, limited to 0..255; a weight
  // that is not a number (which the member never passes) gives 0.
  void blend(int x, int y, float f) const {
    std::uint8_t* p = at(x, y);
    const double weight = f;
    for (int c = 0; c < 3; ++c) {
      const double v = round_half_even(weight * p[c] + (1 - weight) * colour[c]);
      p[c] = v > 255 ? 255 : v >= 0 ? static_cast<std::uint8_t>(v) : 0;
    }
  }
};

// `key` is also the colour the pixels are drawn or blended with.
Work work_of(std::uint8_t* pixels, int width, int height, std::uint32_t key) {
  const std::uint32_t colour = colour_as_pixel_bytes(key);
  return {width, height, pixels, key,
          {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour >> 16)}};
}

Trail trail_of(const Work& w, int step_x, int step_y, int r, float A, float B) {
  return {w.pixels, w.width, w.height, step_x, step_y, r, A, B, w.key};
}

// The whole-number place a fraction picks among `count`, or 0 below 1.
int speckle_place(float fraction, int count) {
  const double place = round_half_even(static_cast<double>(fraction) * count + 1);
  if (place > count) return count;
  return place >= 1 ? static_cast<int>(place) : 0;
}

void Speckle(const Work& w, float A, float B) {
  const int x = speckle_place(A, w.width);
  const int y = speckle_place(B, w.height);
  if (x != 0 && y != 0) w.paint(x, y);
}

// Rows alone, columns alone, or their crossings; `colour` as colour_as_pixel_bytes makes it.
void lines_or_grid(const Work& w, bool rows, bool columns, int a, std::uint32_t colour, LinesPass paint_lines) {
  if (a < 1) return;
  paint_lines({w.pixels, w.width, w.height, rows ? a : 1, columns ? a : 1, colour});
}

int reach(int a) {
  const int r = (a + 2) / 2;
  return r == 5 ? 4 : r;
}

void KeyGlow(const Work& w, int r, float A, float B, GlowPass key_glow) {
  key_glow({w.pixels, w.width, w.height, w.key, colour_as_pixel_bytes(w.key), r, A, B});
}

// Distances from (cx, cy) to the nearest and the farthest pixel centre of the picture.
struct Span {
  double nearest;
  double farthest;
};

Span distances(const Work& w, double cx, double cy) {
  const double gap_x = std::max({1 - cx, 0.0, cx - w.width});
  const double gap_y = std::max({1 - cy, 0.0, cy - w.height});
  const double far_x = std::max(std::abs(cx - 1), std::abs(cx - w.width));
  const double far_y = std::max(std::abs(cy - 1), std::abs(cy - w.height));
  return {std::hypot(gap_x, gap_y), std::hypot(far_x, far_y)};
}

void RingBurst(const Work& w, int a, float A, float B, BurstPass ring_burst) {
  if (a < 1) return;
  const double cx = A;
  const double cy = w.height - static_cast<double>(B);
  if (!std::isfinite(cx) || !std::isfinite(cy)) return;  // no point lands in the picture
  const double p = static_cast<float>(std::numbers::pi / 180);
  std::array<double, 360> sine{}, cosine{};
  for (int g = 1; g <= 359; ++g) {
    sine[static_cast<std::size_t>(g)] = std::sin(g * p);
    cosine[static_cast<std::size_t>(g)] = std::cos(g * p);
  }
  // A ring of radius j meets only pixels from j - 1 to j + 1 away from the centre, so
  // rings wholly outside the picture are skipped; they would change nothing.
  const Span span = distances(w, cx, cy);
  const long long rings = 24LL * a;
  // The rings that can meet a pixel: from the first whose outer edge reaches the nearest
  // pixel centre to the last whose inner edge does not pass the farthest one.
  const double first = std::max(1.0, std::ceil(span.nearest) - 1);
  const double last = std::min(static_cast<double>(rings), std::floor(span.farthest) + 1);
  if (first > last) return;
  ring_burst({w.pixels, w.width, w.height, colour_as_pixel_bytes(w.key), cx, cy, sine.data(), cosine.data(),
              static_cast<long long>(first), static_cast<long long>(last), rings});
}

}  // namespace

float glow_weight(const Glow& glow, int d) {
  return narrow_to_float(glow.A - static_cast<double>(glow.B) * (glow.reach - d));
}

double ring_factor(long long j, long long rings) { return narrow_to_float(2 - static_cast<double>(j) / rings); }

void key_glow_portable(const Glow& glow) {
  const Work w = work_of(glow.pixels, glow.width, glow.height, glow.key);
  const int r = glow.reach;
  for (int y = r + 1; y <= w.height - r; ++y) {
    for (int x = r + 1; x <= w.width - r; ++x) {
      if (!w.is_key(x, y)) continue;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          w.blend(x + dx, y + dy, glow_weight(glow, std::max(std::abs(dx), std::abs(dy))));
        }
      }
    }
  }
}

void ring_burst_portable(const Burst& burst) {
  for (long long j = burst.first_ring; j <= burst.last_ring; ++j) {
    const double m = ring_factor(j, burst.rings);
    for (int g = 359; g >= 1; --g) {
      const double x = round_half_even(burst.sine[g] * j + burst.centre_x);
      const double y = round_half_even(burst.cosine[g] * j + burst.centre_y);
      if (!(x >= 1 && x <= burst.width && y >= 1 && y <= burst.height)) continue;
      std::uint8_t* pixel = burst.pixels + pixel_offset(burst.width, static_cast<int>(x), static_cast<int>(y));
      for (int c = 0; c < 3; ++c) {
        const double v = round_half_even(pixel[c] * m);
        pixel[c] = v > 255 ? static_cast<std::uint8_t>(burst.colour >> (8 * c)) : static_cast<std::uint8_t>(v);
      }
    }
  }
}

// Where the scan may start and end so that the whole trail lies inside the picture.
TrailScan trail_scan(const Trail& trail) {
  const int r = trail.reach;
  return {trail.step_x < 0 ? r + 1 : 1, trail.step_x > 0 ? trail.width - r : trail.width,
          trail.step_y < 0 ? r + 1 : 1, trail.step_y > 0 ? trail.height - r : trail.height};
}

// The reference trail: pixel by pixel, each trail from its far end towards the key pixel.
void paint_trail_portable(const Trail& trail) {
  const Work w = work_of(trail.pixels, trail.width, trail.height, trail.key);
  const TrailScan scan = trail_scan(trail);
  for (int y = scan.first_y; y <= scan.last_y; ++y) {
    for (int x = scan.first_x; x <= scan.last_x; ++x) {
      if (!w.is_key(x, y)) continue;
      float f = trail.A;
      for (int k = trail.reach; k >= 1; --k) {
        f = narrow_to_float(static_cast<double>(f) - trail.B);
        w.blend(x + k * trail.step_x, y + k * trail.step_y, f);
      }
    }
  }
}

void colour_key_routine(const EffectParams& params, float A, float B, const ColourKeyKernels& kernels) {
  if (params.PicWidth < 1 || params.PicHeight < 1) return;
  const std::size_t buffer_bytes = static_cast<std::size_t>(params.PicWidth) * 4 * static_cast<std::size_t>(params.PicHeight);
  const std::uint32_t colour = colour_as_pixel_bytes(params.EffectColor);
  const Work work = work_of(params.PixelBase + buffer_bytes, params.PicWidth, params.PicHeight, params.EffectColor);
  const int a = params.EffectAmount;
  // Every number the family does not know runs RingBurst.
  switch (code_of_number<ColourKeyCode>(params.EffectOp).value_or(ColourKeyCode::RingBurst)) {
    case ColourKeyCode::Speckle: Speckle(work, A, B); break;
    case ColourKeyCode::HorizontalLines: lines_or_grid(work, true, false, a, colour, kernels.paint_lines); break;
    case ColourKeyCode::VerticalLines: lines_or_grid(work, false, true, a, colour, kernels.paint_lines); break;
    case ColourKeyCode::DotGrid: lines_or_grid(work, true, true, a, colour, kernels.paint_lines); break;
    case ColourKeyCode::KeyGlow:
      if (a >= 0) KeyGlow(work, reach(a), A, B, kernels.key_glow);
      break;
    case ColourKeyCode::TrailUp:
      if (a >= 0) kernels.paint_trail(trail_of(work, 0, 1, reach(a), A, B));
      break;
    case ColourKeyCode::TrailDown:
      if (a >= 0) kernels.paint_trail(trail_of(work, 0, -1, reach(a), A, B));
      break;
    case ColourKeyCode::TrailLeft:
      if (a >= 0) kernels.paint_trail(trail_of(work, -1, 0, reach(a), A, B));
      break;
    case ColourKeyCode::TrailRight:
      if (a >= 0) kernels.paint_trail(trail_of(work, 1, 0, reach(a), A, B));
      break;
    case ColourKeyCode::RingBurst: RingBurst(work, a, A, B, kernels.ring_burst); break;
  }
}

}  // namespace effects
