#pragma once
// The 3 x 3 filters of the SIMD kernel sets, written once for both instruction sets:
// a register of pixels a step in 16-bit lanes (every intermediate value of the three
// filters lies within -2040..2295), packed back with unsigned saturation, which is the
// portable clamp to 0..255; the columns left over go to the portable pass.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// types of that file's instruction set only, so no code compiled for one instruction set
// is shared with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

// The filters themselves over Set's register (sse2_pixels.h, avx2_pixels.h), its bytes
// widened to two vectors of 16-bit lanes; b, p and a point at the pixel in the rows
// below, at and above, so -4 and 4 are the neighbours to the left and right.
template <class Set>
struct Filters {
  using V = typename Set::Shorts;
  static constexpr int lanes = sizeof(V) / 4;

  // The colour's bytes in every pixel's 16-bit lanes, 0 in the fourth.
  static V colour(const FilterRow& r) {
    V colour{};
    for (int i = 0; i < lanes * 2; ++i) {
      if (i % 4 != 3) colour[i] = static_cast<std::int16_t>((r.colour >> (8 * (i % 4))) & 0xFF);
    }
    return colour;
  }

  static void edges(const std::uint8_t* b, const std::uint8_t* p, const std::uint8_t* a, V colour, V& low, V& high) {
    V sum_low, sum_high, l, h;
    simd::widen(b - 4, sum_low, sum_high);
    const std::uint8_t* neighbours[] = {b, b + 4, p - 4, p + 4, a - 4, a, a + 4};
    for (const std::uint8_t* n : neighbours) {
      simd::widen(n, l, h);
      sum_low += l;
      sum_high += h;
    }
    simd::widen(p, l, h);
    low = (l << 3) - sum_low + colour;
    high = (h << 3) - sum_high + colour;
  }

  static void relief(const std::uint8_t*, const std::uint8_t* p, const std::uint8_t* a, V colour, V& low, V& high) {
    V pl, ph, al, ah;
    simd::widen(p, pl, ph);
    simd::widen(a + 4, al, ah);
    const auto absolute = [](V v) { return v < 0 ? -v : v; };
    low = absolute(pl - al - colour);
    high = absolute(ph - ah - colour);
  }

  static void emboss(const std::uint8_t* b, const std::uint8_t* p, const std::uint8_t* a, V colour, V& low, V& high) {
    V l[7], h[7];
    const std::uint8_t* taps[] = {a, a + 4, p + 4, p - 4, b - 4, b, p};
    for (int i = 0; i < 7; ++i) simd::widen(taps[i], l[i], h[i]);
    const auto one = [&](const V* t) {
      const V plus = t[0] + (t[1] << 1) + t[2];
      const V minus = t[3] + (t[4] << 1) + t[5];
      const V s = t[6] + (plus - minus);
      const V v = (s >> 1) + 50;
      return ((s < 0) | (v > 255)) ? colour : v;
    };
    low = one(l);
    high = one(h);
  }

  // Packs with unsigned saturation, the portable clamp, and keeps the fourth bytes.
  static void store(std::uint8_t* out, V low, V high) {
    simd::store_colour_bytes(out, Set::narrow_saturating(low, high));
  }
};

// F::lanes pixels a step, the columns left over to the portable pass.
template <class F, class Filter>
void run_filter_row(const FilterRow& r, int x_first, int x_last, Filter filter, FilterPass tail) {
  using V = typename F::V;
  const V colour = F::colour(r);
  int x = x_first;
  for (; x + F::lanes - 1 <= x_last; x += F::lanes) {
    const std::size_t at = static_cast<std::size_t>(x - 1) * 4;
    V low, high;
    filter(r.below + at, r.row + at, r.above + at, colour, low, high);
    F::store(r.out + at, low, high);
  }
  if (x <= x_last) tail(r, x, x_last);
}

// The kernel set of one instruction set: each filter pass the loop above with one of
// the filters, its tail the matching portable pass; Swirl comes from its own file.
template <class Set>
struct FilterPasses {
  using F = Filters<Set>;

  EFFECTS_SIMD_ENTRY static void edges(const FilterRow& r, int x_first, int x_last) {
    run_filter_row<F>(r, x_first, x_last, F::edges, Edges_portable);
  }
  EFFECTS_SIMD_ENTRY static void relief(const FilterRow& r, int x_first, int x_last) {
    run_filter_row<F>(r, x_first, x_last, F::relief, Relief_portable);
  }
  EFFECTS_SIMD_ENTRY static void emboss(const FilterRow& r, int x_first, int x_last) {
    run_filter_row<F>(r, x_first, x_last, F::emboss, Emboss_portable);
  }

  static constexpr FilterKernels kernels(InstructionSet set, SwirlPass swirl) {
    return {set, edges, relief, emboss, swirl};
  }
};

}  // namespace effects
