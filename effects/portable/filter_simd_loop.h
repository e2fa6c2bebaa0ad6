#pragma once
// The 3 x 3 filters of the SIMD kernel sets, written once for both instruction sets:
// Vector::lanes pixels a step in 16-bit lanes (every intermediate value of the three
// filters lies within -2040..2295), packed back with unsigned saturation, which is the
// portable clamp to 0..255; the columns left over go to the portable pass.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// that file's own internal types, so no code compiled for one instruction set is shared
// with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/filter_kernels.h"
#include "effects/portable/simd_entry.h"

namespace effects {

// Vector provides lanes, the type V, and: widen(pointer, low, high) (the bytes of
// `lanes` pixels as two V of 16-bit lanes), colour(row) (the colour's bytes in every
// pixel's 16-bit lanes, 0 in the fourth), add, sub, twice, half (arithmetic shift),
// absolute, below_zero and above(v, 255) masks, select(mask, if_set, if_clear),
// store(out, low, high) (packs with unsigned saturation and keeps the fourth bytes).
template <class Vector, class Filter>
void run_filter_row(const FilterRow& r, int x_first, int x_last, Filter filter, FilterPass tail) {
  using V = typename Vector::V;
  const V colour = Vector::colour(r);
  int x = x_first;
  for (; x + Vector::lanes - 1 <= x_last; x += Vector::lanes) {
    const std::size_t at = static_cast<std::size_t>(x - 1) * 4;
    V low, high;
    filter(r.below + at, r.row + at, r.above + at, colour, low, high);
    Vector::store(r.out + at, low, high);
  }
  if (x <= x_last) tail(r, x, x_last);
}

// The filters themselves; b, p and a point at the pixel in the rows below, at and
// above, so -4 and 4 are the neighbours to the left and right.
template <class Vector>
struct Filters {
  using V = typename Vector::V;

  static void edges(const std::uint8_t* b, const std::uint8_t* p, const std::uint8_t* a, V colour, V& low, V& high) {
    V sum_low, sum_high, l, h;
    Vector::widen(b - 4, sum_low, sum_high);
    const std::uint8_t* neighbours[] = {b, b + 4, p - 4, p + 4, a - 4, a, a + 4};
    for (const std::uint8_t* n : neighbours) {
      Vector::widen(n, l, h);
      sum_low = Vector::add(sum_low, l);
      sum_high = Vector::add(sum_high, h);
    }
    Vector::widen(p, l, h);
    const auto one = [&](V centre, V sum) {
      return Vector::add(Vector::sub(Vector::twice(Vector::twice(Vector::twice(centre))), sum), colour);
    };
    low = one(l, sum_low);
    high = one(h, sum_high);
  }

  static void relief(const std::uint8_t*, const std::uint8_t* p, const std::uint8_t* a, V colour, V& low, V& high) {
    V pl, ph, al, ah;
    Vector::widen(p, pl, ph);
    Vector::widen(a + 4, al, ah);
    low = Vector::absolute(Vector::sub(Vector::sub(pl, al), colour));
    high = Vector::absolute(Vector::sub(Vector::sub(ph, ah), colour));
  }

  static void emboss(const std::uint8_t* b, const std::uint8_t* p, const std::uint8_t* a, V colour, V& low, V& high) {
    V l[7], h[7];
    const std::uint8_t* taps[] = {a, a + 4, p + 4, p - 4, b - 4, b, p};
    for (int i = 0; i < 7; ++i) Vector::widen(taps[i], l[i], h[i]);
    const auto one = [&](const V* t) {
      const V plus = Vector::add(Vector::add(t[0], Vector::twice(t[1])), t[2]);
      const V minus = Vector::add(Vector::add(t[3], Vector::twice(t[4])), t[5]);
      const V s = Vector::add(t[6], Vector::sub(plus, minus));
      const V v = Vector::add(Vector::half(s), Vector::fifty());
      return Vector::select(Vector::or_(Vector::below_zero(s), Vector::above_255(v)), colour, v);
    };
    low = one(l);
    high = one(h);
  }
};

// The kernel set of one instruction set: each pass the loop above with one of the
// filters, its tail the matching portable pass.
template <class Vector>
struct FilterPasses {
  using F = Filters<Vector>;

  EFFECTS_SIMD_ENTRY static void edges(const FilterRow& r, int x_first, int x_last) {
    run_filter_row<Vector>(r, x_first, x_last, F::edges, Edges_portable);
  }
  EFFECTS_SIMD_ENTRY static void relief(const FilterRow& r, int x_first, int x_last) {
    run_filter_row<Vector>(r, x_first, x_last, F::relief, Relief_portable);
  }
  EFFECTS_SIMD_ENTRY static void emboss(const FilterRow& r, int x_first, int x_last) {
    run_filter_row<Vector>(r, x_first, x_last, F::emboss, Emboss_portable);
  }

  static constexpr FilterKernels kernels(InstructionSet set) { return {set, edges, relief, emboss}; }
};

}  // namespace effects
