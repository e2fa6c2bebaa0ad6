#pragma once
// The SIMD trail pass, shared by its source files. The scan keeps the portable order exactly: it
// tests a block of 16 pixels of a row at once, passes over a block with no key pixel whole, and
// blends the trails of the key pixels in it one after another. Only a trail to the right runs into
// pixels of the row the scan has yet to test, so there the pixels it rewrote are tested again from
// their new bytes before the scan goes on; the other trails write rows or columns the scan has tested
// or will load afresh, and the block's other key pixels stand.
//
// A pixel's three channels are blended at once in doubles, with the portable operations in the
// portable order (Blend, in each source file). The weights are stepped once a call, as the portable
// pass steps them again for every key pixel, and kept as plain doubles, loaded unaligned, so that
// no over-aligned allocation is made.
//
// Include only from a SIMD source file. Everything here is a template instantiated with types of
// that file's instruction set only, so no code compiled for one instruction set is shared with
// another file.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/colour_key/colour_key_kernels.h"
#include "effects/portable/simd/rounding.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

// The doubles one blend takes (Blend::blend): the weight four times, then (1 - weight) times the
// key colour's blue, green and red, and a 0.
inline constexpr int kTrailBlendDoubles = 8;

// The trail pass over the width of Set (sse2_pixels.h, avx2_pixels.h), each pixel blended by
// Blend::blend(pixel, doubles).
template <class Set, class Blend>
struct TrailPasses {
  using Bytes = typename Set::Bytes;
  using Pixels = simd::PixelLanes<sizeof(Bytes)>;
  static constexpr int lanes = sizeof(Bytes) / 4;
  static constexpr int block = 16;

  // One key test for each of `count` vectors of pixels from `at`, lane i of vector j in bit
  // j * lanes + i.
  template <int count>
  [[gnu::always_inline]] static unsigned key_lanes(const std::uint8_t* at, Pixels key) {
    unsigned keys = 0;
    for (int j = 0; j < count; ++j) {
      const Pixels pixels = simd::load<Pixels>(at + sizeof(Bytes) * j);
      keys |= static_cast<unsigned>(Set::lane_signs((pixels & 0xFFFFFFu) == key)) << (lanes * j);
    }
    return keys;
  }

  struct Scan {
    std::uint8_t* pixels;
    int width;
    std::uint32_t colour;
    int reach;
    std::ptrdiff_t step;  // bytes from a pixel to the next of its trail
    const double* blends;
  };

  [[gnu::always_inline]] static bool is_key(const Scan& s, const std::uint8_t* at) {
    return (simd::load<std::uint32_t>(at) & 0xFFFFFF) == s.colour;
  }

  // The trail of the key pixel at `at`, from its far end towards it.
  [[gnu::always_inline]] static void paint(const Scan& s, std::uint8_t* at) {
    for (int k = s.reach; k >= 1; --k) Blend::blend(at + k * s.step, s.blends + kTrailBlendDoubles * (k - 1));
  }

  // Columns x to last of row `row` by blocks of `count` vectors while they fit; returns the first
  // column left.
  template <int count, bool ahead>
  [[gnu::always_inline]] static int scan_blocks(const Scan& s, std::uint8_t* row, int x, int last, Pixels key) {
    constexpr int pixels = count * lanes;
    while (x + pixels - 1 <= last) {
      std::uint8_t* at = row + 4 * static_cast<std::size_t>(x - 1);
      unsigned keys = key_lanes<count>(at, key);
      if (keys == 0) {
        x += pixels;
        continue;
      }
      do {
        const int first = std::countr_zero(keys);
        paint(s, at + 4 * first);
        keys &= keys - 1;
        if constexpr (ahead) {
          // The pixels of the block the trail rewrote are tested anew, one by one, from the bytes
          // just stored; a test of the whole block again would wait for those stores to reach the
          // cache.
          const int last = std::min(first + s.reach, pixels - 1);
          for (int i = first + 1; i <= last; ++i) {
            const unsigned lane = 1u << i;
            keys = is_key(s, at + 4 * i) ? keys | lane : keys & ~lane;
          }
        }
      } while (keys != 0);
      x += pixels;
    }
    return x;
  }

  template <bool ahead>
  static void scan(const Scan& s, const TrailScan& scan) {
    const Pixels key = simd::broadcast<Pixels>(s.colour);
    for (int y = scan.first_y; y <= scan.last_y; ++y) {
      std::uint8_t* row = s.pixels + pixel_offset(s.width, 1, y);
      int x = scan_blocks<block / lanes, ahead>(s, row, scan.first_x, scan.last_x, key);
      x = scan_blocks<1, ahead>(s, row, x, scan.last_x, key);
      for (; x <= scan.last_x; ++x) {
        std::uint8_t* at = row + 4 * static_cast<std::size_t>(x - 1);
        if (is_key(s, at)) paint(s, at);
      }
    }
  }

  static void paint_trail(const Trail& trail) {
    // A key test takes three bytes, so a larger key number is never met.
    if (trail.key > 0xFFFFFF) return;
    const TrailScan bounds = trail_scan(trail);
    if (bounds.first_x > bounds.last_x || bounds.first_y > bounds.last_y) return;
    const std::uint32_t colour = colour_as_pixel_bytes(trail.key);
    const double channels[3] = {static_cast<double>(colour & 0xFF), static_cast<double>(colour >> 8 & 0xFF),
                                static_cast<double>(colour >> 16)};
    // The doubles of the pixel k steps from the key pixel from kTrailBlendDoubles * (k - 1) on.
    std::vector<double> blends(static_cast<std::size_t>(kTrailBlendDoubles) * static_cast<std::size_t>(trail.reach));
    float f = trail.A;
    for (int k = trail.reach; k >= 1; --k) {
      f = narrow_to_float(static_cast<double>(f) - trail.B);
      const double weight = f;
      double* at = blends.data() + kTrailBlendDoubles * (k - 1);
      for (int c = 0; c < 4; ++c) at[c] = weight;
      for (int c = 0; c < 3; ++c) at[4 + c] = (1 - weight) * channels[c];
      at[7] = 0;
    }
    const Scan s{trail.pixels, trail.width, colour, trail.reach,
                 (static_cast<std::ptrdiff_t>(trail.step_y) * trail.width + trail.step_x) * 4, blends.data()};
    if (trail.step_x > 0) return scan<true>(s, bounds);
    scan<false>(s, bounds);
  }
};

}  // namespace effects
