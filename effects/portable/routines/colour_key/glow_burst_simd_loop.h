#pragma once
// The SIMD KeyGlow and RingBurst passes, shared by their source files. Both keep the portable
// passes' order of reads and writes, since each works in place on what the earlier steps left;
// the vectors do the arithmetic of one pixel's channels, and the key scan and the ring's points
// a vector of pixels or angles at a time.
//
// The limits of a blend: the portable pass rounds w * p + (1 - w) * c, halves to even, and
// limits it to 0..255, NaN giving 0. The passes take the lesser of 255 and the blend (MINPD
// gives its second operand, the blend, when that is NaN), round it to a 32-bit whole number,
// halves to even, and pack it to a byte with signed saturation to 16 bits and then unsigned to
// 8. A blend rounding to -2^31..255 so becomes that number limited to 0..255; NaN and anything
// further below become -2^31, the conversion's answer for what it cannot hold, and so 0.
//
// Include only from a SIMD source file. Everything here is a template instantiated with the
// pixel operations of that file's instruction set only (Ops), so no code compiled for one
// instruction set is shared with another file. Ops holds:
//   lanes                       pixels of one key comparison (a scan tests up to four at once)
//   lanes_set(lanes)            bit i set when lane i of a comparison's answer is set
//   blend(at, weights)          the glow blend of one pixel with its ring's eight weights (Square)
//   blend_pair(at, w, v)        the same for two neighbouring pixels, each with its ring's
//   blend_row<n, limited>(at, w, o)  optional: a row of n >= 4 pixels, their blue, green and
//                               red lanes' weights from w and (1 - weight) * colour from o on,
//                               three a pixel; without the limit to 255 where no blend of the
//                               call can round to 2^31 or beyond (limited false), since the
//                               packs then limit every blend above 255 to 255 as well
//   store_rounded(at, v)        the lanes of v rounded to 32-bit whole numbers, halves to even,
//                               stored from `at` on (one outside -2^31..2^31 - 1 as -2^31,
//                               which no picture holds)
//   multiply(at, m, colour)     the burst's change of one pixel
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/simd/kernel_table.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

template <class Ops>
struct GlowBurstPasses {
  using Pixels = simd::PixelLanes<4 * Ops::lanes>;
  using Doubles = simd::DoubleLanes<4 * Ops::lanes>;

  static void key_glow(const Glow& glow) {
    const int r = glow.reach;
    // A key with a top byte matches no pixel, and a picture narrower or lower than the square
    // has no row or column to scan.
    if (glow.key > 0xFFFFFF || glow.width < 2 * r + 1 || glow.height < 2 * r + 1) return;
    const Square square(glow);
    const std::uint32_t target = colour_as_pixel_bytes(glow.key);
    const int last_x = glow.width - r;
    const std::size_t ahead = 4 * static_cast<std::size_t>(glow.width) * static_cast<std::size_t>(r);
    for (int y = r + 1; y <= glow.height - r; ++y) {
      const std::uint8_t* row = glow.pixels + pixel_offset(glow.width, 1, y);
      // Every square blended reloads what follows it, which the square may have changed. The
      // pixels up to its right edge are tested one at a time: a vector read across the square's
      // latest stores would wait for them to reach the cache.
      int blended_to = 0;
      for (int x = r + 1; x <= last_x;) {
        const std::uint8_t* at = row + 4 * static_cast<std::size_t>(x - 1);
        unsigned hits;
        int tested;
        const auto keys_at = [&](int k) { return (simd::load<Pixels>(at + 4 * Ops::lanes * k) & 0xFFFFFFu) == target; };
        if (x > blended_to && x + 4 * Ops::lanes - 1 <= last_x) {
          // Four vectors a test, their answers joined before the one branch: key pixels are few,
          // so most tests find none. A square met here reaches `reach` rows up, which the scan
          // has not brought into the cache yet.
          __builtin_prefetch(at + ahead);
          __builtin_prefetch(at + ahead + 4 * 2 * Ops::lanes);
          const auto k0 = keys_at(0), k1 = keys_at(1), k2 = keys_at(2), k3 = keys_at(3);
          if (Ops::lanes_set((k0 | k1) | (k2 | k3)) == 0) {
            x += 4 * Ops::lanes;
            continue;
          }
          hits = Ops::lanes_set(k0) | Ops::lanes_set(k1) << Ops::lanes | Ops::lanes_set(k2) << 2 * Ops::lanes |
                 Ops::lanes_set(k3) << 3 * Ops::lanes;
          tested = 4 * Ops::lanes;
        } else if (x > blended_to && x + 2 * Ops::lanes - 1 <= last_x) {
          hits = Ops::lanes_set(keys_at(0)) | Ops::lanes_set(keys_at(1)) << Ops::lanes;
          tested = 2 * Ops::lanes;
        } else if (x > blended_to && x + Ops::lanes - 1 <= last_x) {
          hits = Ops::lanes_set(keys_at(0));
          tested = Ops::lanes;
        } else {
          std::uint32_t pixel;
          std::memcpy(&pixel, at, 4);
          hits = (pixel & 0xFFFFFF) == target;
          tested = 1;
        }
        if (hits == 0) {
          x += tested;
          continue;
        }
        x += std::countr_zero(hits);
        square.blend(glow, x, y);
        blended_to = x + r;
        ++x;
      }
    }
  }

  static void ring_burst(const Burst& burst) {
    std::int32_t xs[360], ys[360];
    for (long long j = burst.first_ring; j <= burst.last_ring; ++j) {
      const double m = ring_factor(j, burst.rings);
      ring_points(burst, static_cast<double>(j), xs, ys);
      for (int g = 359; g >= 1; --g) {
        const int x = xs[g], y = ys[g];
        if (x < 1 || x > burst.width || y < 1 || y > burst.height) continue;
        Ops::multiply(burst.pixels + pixel_offset(burst.width, x, y), m, burst.colour);
      }
    }
  }

 private:
  // The rounded places of points 0 to 359 of ring j, as the portable pass computes them.
  static void ring_points(const Burst& burst, double j, std::int32_t* xs, std::int32_t* ys) {
    const Doubles radius = simd::broadcast<Doubles>(j);
    const Doubles centre_x = simd::broadcast<Doubles>(burst.centre_x);
    const Doubles centre_y = simd::broadcast<Doubles>(burst.centre_y);
    constexpr int step = sizeof(Doubles) / sizeof(double);
    static_assert(360 % step == 0);
    for (int g = 0; g < 360; g += step) {
      Ops::store_rounded(xs + g, simd::load<Doubles>(burst.sine + g) * radius + centre_x);
      Ops::store_rounded(ys + g, simd::load<Doubles>(burst.cosine + g) * radius + centre_y);
    }
  }

  // The weights of a glow square, made once per call.
  class Square {
   public:
    // Per ring d, eight doubles: the weight in four lanes, then (1 - weight) * colour for blue,
    // green, red and 0, the two terms of the portable blend. column_rings_[i] points at the
    // ring of column i of the square, so that a pixel's ring is the farther of its column's
    // and its row's.
    explicit Square(const Glow& glow)
        : weights_(8 * (static_cast<std::size_t>(glow.reach) + 1)), column_rings_(2 * static_cast<std::size_t>(glow.reach) + 1) {
      for (int d = 0; d <= glow.reach; ++d) {
        double* ring = &weights_[8 * static_cast<std::size_t>(d)];
        const double weight = glow_weight(glow, d);
        for (int c = 0; c < 4; ++c) {
          ring[c] = weight;
          ring[4 + c] = c < 3 ? (1 - weight) * static_cast<std::uint8_t>(glow.colour >> (8 * c)) : 0;
          reaches_int_limit_ = reaches_int_limit_ || reaches_int_limit(weight, ring[4 + c]);
        }
      }
      for (int i = 0; i <= 2 * glow.reach; ++i) column_rings_[static_cast<std::size_t>(i)] = ring(std::abs(i - glow.reach));
      if constexpr (kHasRows) {
        if (glow.reach >= 2 && glow.reach <= kMaxRowReach) make_row_lanes(glow.reach);
      }
    }

    // The square about (x, y); each of its pixels is blended once, so their order is free.
    void blend(const Glow& glow, int x, int y) const {
      const int r = glow.reach;
      if constexpr (kHasRows) {
        if (!row_lanes_.empty()) {
          std::uint8_t* at = glow.pixels + pixel_offset(glow.width, x - r, y - r);
          const std::size_t row_bytes = 4 * static_cast<std::size_t>(glow.width);
          switch (r) {
            case 2: return blend_rows<2>(at, row_bytes);
            case 3: return blend_rows<3>(at, row_bytes);
            case 4: return blend_rows<4>(at, row_bytes);
            case 5: return blend_rows<5>(at, row_bytes);
            case 6: return blend_rows<6>(at, row_bytes);
            case 7: return blend_rows<7>(at, row_bytes);
            default: return blend_rows<kMaxRowReach>(at, row_bytes);  // 8, the last with row lanes
          }
        }
      }
      const double* const* columns = column_rings_.data();
      for (int dy = -r; dy <= r; ++dy) {
        const double* row_ring = ring(std::abs(dy));
        const auto ring_at = [&](int i) { return std::max(columns[i], row_ring); };
        std::uint8_t* at = glow.pixels + pixel_offset(glow.width, x - r, y + dy);
        int i = 0;
        for (; i < 2 * r; i += 2, at += 8) Ops::blend_pair(at, ring_at(i), ring_at(i + 1));
        Ops::blend(at, ring_at(i));
      }
    }

   private:
    static constexpr bool kHasRows = requires { &Ops::template blend_row<5, true>; };
    // Beyond this reach the rows' lanes would outgrow the first-level cache, and the blends of
    // a square outweigh finding each pixel's ring.
    static constexpr int kMaxRowReach = 8;  // blend() names each reach below it

    const double* ring(int d) const { return weights_.data() + 8 * static_cast<std::size_t>(d); }

    // The square's rows from the lowest, `row_bytes` apart; the reach fixed, so that the rows
    // and their four-pixel steps are written out with no count to keep.
    template <int r>
    void blend_rows(std::uint8_t* at, std::size_t row_bytes) const {
      if (reaches_int_limit_) return blend_rows<r, true>(at, row_bytes);
      blend_rows<r, false>(at, row_bytes);
    }

    template <int r, bool limited>
    void blend_rows(std::uint8_t* at, std::size_t row_bytes) const {
      constexpr int n = 2 * r + 1;
      const double* lanes = row_lanes_.data();
      for (int row = 0; row < n; ++row, at += row_bytes, lanes += 6 * n) Ops::template blend_row<n, limited>(at, lanes, lanes + 3 * n);
    }

    // Whether a blend with this weight and offset may round to 2^31 or beyond, where the
    // conversion answers -2^31 (and so 0) and only the limit to 255 gives the portable 255.
    // For a finite weight the blend of level p only grows or only shrinks with p, each of its
    // two roundings keeping that order, so levels 0 and 255 bound every other; an infinite
    // weight gives NaN at 0, which converts to 0 either way, and the infinity at 255. NaN
    // compares false.
    static bool reaches_int_limit(double weight, double offset) {
      constexpr double limit = 2147483647.0;
      return weight * 0 + offset >= limit || weight * 255 + offset >= limit;
    }

    // Per row of the square from the lowest, the lanes of its 2 * reach + 1 pixels: three weights
    // a pixel, then three offsets a pixel, each pixel's ring the farther of its column's and its
    // row's.
    void make_row_lanes(int r) {
      const std::size_t n = 2 * static_cast<std::size_t>(r) + 1;
      row_lanes_.resize(6 * n * n);
      for (std::size_t row = 0; row < n; ++row) {
        double* weights = row_lanes_.data() + 6 * n * row;
        double* offsets = weights + 3 * n;
        for (std::size_t i = 0; i < n; ++i) {
          const double* pixel_ring = std::max(column_rings_[i], column_rings_[row]);
          for (std::size_t c = 0; c < 3; ++c) {
            weights[3 * i + c] = pixel_ring[c];
            offsets[3 * i + c] = pixel_ring[4 + c];
          }
        }
      }
    }

    std::vector<double> weights_;
    std::vector<const double*> column_rings_;
    std::vector<double> row_lanes_;  // empty where the rows go pixel by pixel
    bool reaches_int_limit_ = false;
  };

};

}  // namespace effects
