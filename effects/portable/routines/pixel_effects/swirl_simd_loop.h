#pragma once
// The loop of the SIMD Swirl passes, shared by their source files. As in the portable
// pass, the four pixels at (cx +- adx, cy +- ady) share one turn; here they share its
// products as well, a register of column distances at a time, with the turns of each row
// distance from SwirlTurns (swirl.h). The portable mapping takes the column distances
// left over.
//
// Faster, not different. The portable pass forms dx * C - dy * S + cx and
// dx * S + dy * C + cy in doubles. With a = adx, b = ady (whole numbers, so exact) and
// u = aC - bS, v = aC + bS, p = aS + bC, q = bC - aS, the four pixels' sums before the
// centre is added are exactly
//   (+a, +b): u, p    (-a, +b): -v, q    (+a, -b): v, -q    (-a, -b): -u, -p
// because rounding to nearest commutes with negation: (-a)C = -(aC), x - (-y) = x + y.
// Only a sum of zero may come out with the other sign, and adding the centre, a whole
// number (+0 when zero), gives the same value for both. Every lane runs the same
// operations in this order, without fused multiply-add (the files are built without
// it). Rounding goes
// straight to 32-bit integers, halves to even: wherever the rounded value is an accepted
// coordinate it equals the portable one, and everything else comes out outside there too.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// types of that file's instruction set only, so no code compiled for one instruction set
// is shared with another file. Set is the file's register (sse2_pixels.h, avx2_pixels.h)
// with two operations of its own:
//   whole(low, high)                      both registers of doubles rounded to integers
//   angles(s, distances, count, angles)   a batch of angles (SwirlAngles, swirl.h)
//   fetch(source, index, inside, colour)  the pixels at `index` where `inside`, else colour
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "effects/portable/routines/pixel_effects/swirl.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

template <class Set>
struct SwirlLanes {
  using Doubles = typename Set::Doubles;
  using Ints = simd::IntLanes<sizeof(Doubles)>;
  using Unsigned = simd::PixelLanes<sizeof(Doubles)>;
  static constexpr int lanes = sizeof(Doubles) / 4;  // column distances a step: two registers of doubles
  static constexpr int half = lanes / 2;
  using Pairs = typename simd::VectorOf<float, sizeof(Doubles)>::type;  // the turns of half the lanes

  // Every second float of `pairs` from `first` on, widened (exactly) to doubles.
  template <std::size_t first, std::size_t... I>
  [[gnu::always_inline]] static Doubles every_second(Pairs pairs, std::index_sequence<I...>) {
    return __builtin_convertvector(__builtin_shufflevector(pairs, pairs, (first + 2 * I)...), Doubles);
  }

  // Copies a row of turns from `table` (SwirlRowCopy, swirl.h). The entry of squared
  // distance d is found from its word's count and the bits below it; where the set has a
  // population count instruction (every AVX2 processor does) that is one instruction.
  static void copy_row(const SwirlTable& table, int reach_x, int ady, float* row) {
    // Held apart from `table`, which the stores to `row` might otherwise change.
    const std::uint64_t* const occurs = table.occurs;
    const std::uint32_t* const before = table.before;
    const float* const turns = table.turns;
    std::uint32_t d = static_cast<std::uint32_t>(ady) * static_cast<std::uint32_t>(ady);
    for (int adx = 0; adx <= reach_x; ++adx) {
      const std::uint32_t word = d / 64;
      const std::uint64_t below = occurs[word] & ((std::uint64_t{1} << (d % 64)) - 1);
      const std::size_t entry = before[word] + static_cast<std::uint32_t>(std::popcount(below));
      std::memcpy(&row[2 * static_cast<std::size_t>(adx)], &turns[2 * entry], 2 * sizeof(float));
      d += 2 * static_cast<std::uint32_t>(adx) + 1;  // (adx + 1)^2 - adx^2
    }
  }

  template <std::size_t... I>
  [[gnu::always_inline]] static Ints reversed(Ints v, std::index_sequence<I...>) {
    return __builtin_shufflevector(v, v, (lanes - 1 - I)...);
  }

  // The products of one register of column distances a .. a + lanes - 1 at one row
  // distance, in the four sums named above, two registers each.
  struct Sums {
    Doubles u[2], v[2], p[2], q[2];
  };

  static Sums sums(const float* turns, int a, Doubles b) {
    Sums s;
    for (int h = 0; h < 2; ++h) {
      const Pairs pairs = simd::load<Pairs>(turns + 2 * (a + half * h));
      const Doubles C = every_second<0>(pairs, std::make_index_sequence<half>());
      const Doubles S = every_second<1>(pairs, std::make_index_sequence<half>());
      const Doubles adx = simd::broadcast<Doubles>(static_cast<double>(a + half * h)) + simd::counting<Doubles>();
      const Doubles aC = adx * C, bS = b * S, aS = adx * S, bC = b * C;
      s.u[h] = aC - bS;
      s.v[h] = aC + bS;
      s.p[h] = aS + bC;
      s.q[h] = bC - aS;
    }
    return s;
  }

  // An accepted source column X, 1 < X < W, is one with X - 2 < W - 2 as unsigned
  // numbers (none for W <= 2), and so one with X - 2 - 2^31 < W - 2 - 2^31 as signed
  // ones, the comparison the sets have; rows likewise.
  static Ints accepted_below(int side) {
    const auto reach = static_cast<std::uint32_t>(side > 2 ? side - 2 : 0);
    return simd::broadcast<Ints>(static_cast<std::int32_t>(reach ^ 0x80000000u));
  }

  struct Constants {
    explicit Constants(const SwirlSetup& s)
        : cx(simd::broadcast<Doubles>(static_cast<double>(s.cx))),
          cy(simd::broadcast<Doubles>(static_cast<double>(s.cy))),
          columns(accepted_below(s.width)),
          rows(accepted_below(s.height)),
          width(simd::broadcast<Unsigned>(static_cast<std::uint32_t>(s.width))),
          first_pixel(simd::broadcast<Unsigned>(static_cast<std::uint32_t>(s.width) + 1u)),
          colour(simd::broadcast<Ints>(static_cast<std::int32_t>(s.colour))) {}

    Doubles cx, cy;
    Ints columns, rows;
    Unsigned width, first_pixel;
    Ints colour;
  };

  // The source pixels of the sums x_sum + cx, y_sum + cy, in the lanes' order.
  static Ints pixels(const SwirlSetup& s, const Constants& c, const Doubles x_sum[2], const Doubles y_sum[2]) {
    const Unsigned X = simd::as<Unsigned>(Set::whole(x_sum[0] + c.cx, x_sum[1] + c.cx));
    const Unsigned Y = simd::as<Unsigned>(Set::whole(y_sum[0] + c.cy, y_sum[1] + c.cy));
    // The outermost columns and rows are not accepted as sources.
    constexpr std::uint32_t shift = 0x80000000u - 2u;
    const Ints inside = (simd::as<Ints>(X + shift) < c.columns) & (simd::as<Ints>(Y + shift) < c.rows);
    // (Y - 1) W + X - 1, unsigned, so that lanes outside wrap instead of overflowing;
    // fetch skips them.
    const Unsigned index = Y * c.width + X - c.first_pixel;
    return Set::fetch(s.source, simd::as<Ints>(index), inside, c.colour);
  }

  // The quadrant's pixels at column distances a .. a + lanes - 1, left to right.
  [[gnu::always_inline]] static Ints quadrant_pixels(const SwirlSetup& s, const Constants& c, const Sums& sums,
                                                     bool up, bool right) {
    Doubles x_sum[2], y_sum[2];
    for (int h = 0; h < 2; ++h) {
      if (right) {
        x_sum[h] = up ? sums.u[h] : sums.v[h];
        y_sum[h] = up ? sums.p[h] : -sums.q[h];
      } else {
        x_sum[h] = up ? -sums.v[h] : -sums.u[h];
        y_sum[h] = up ? sums.q[h] : -sums.p[h];
      }
    }
    const Ints found = pixels(s, c, x_sum, y_sum);
    // Lane i of a left quadrant is column cx - a - i: reversed, the lanes run left to right.
    return right ? found : reversed(found, std::make_index_sequence<lanes>());
  }

  // Where those pixels start in the destination row `row`.
  static std::uint8_t* quadrant_start(const SwirlSetup& s, bool right, int a, std::uint8_t* row) {
    return row + static_cast<std::size_t>(right ? s.cx + a - 1 : s.cx - a - lanes) * 4;
  }

  // Writes the quadrant's pixels at column distances a .. a + lanes - 1.
  [[gnu::always_inline]] static void quadrant_step(const SwirlSetup& s, const Constants& c, const Sums& sums, bool up,
                                                   bool right, int a, std::uint8_t* row) {
    simd::store_colour_bytes(quadrant_start(s, right, a, row), quadrant_pixels(s, c, sums, up, right));
  }

  // Writes all four quadrants' pixels at column distances a .. a + lanes - 1, in rows
  // `above` and `below`. Their fourth bytes are all read before any is written: the two
  // rows lie a multiple of 4 KiB apart in many pictures (every row distance at 512
  // across), and a read that follows a write to the same address bits below 4 KiB
  // waits for that write.
  [[gnu::always_inline]] static void four_quadrants(const SwirlSetup& s, const Constants& c, const Sums& sums, int a,
                                                    std::uint8_t* above, std::uint8_t* below) {
    using Bytes = simd::ByteLanes<sizeof(Ints)>;
    std::uint8_t* const at[4] = {quadrant_start(s, true, a, above), quadrant_start(s, false, a, above),
                                 quadrant_start(s, true, a, below), quadrant_start(s, false, a, below)};
    const Ints found[4] = {quadrant_pixels(s, c, sums, true, true), quadrant_pixels(s, c, sums, true, false),
                           quadrant_pixels(s, c, sums, false, true), quadrant_pixels(s, c, sums, false, false)};
    Bytes kept[4];
    for (int i = 0; i < 4; ++i) kept[i] = simd::load<Bytes>(at[i]);
    const auto fourth_byte = simd::counting<Bytes>() % 4 == 3;
    for (int i = 0; i < 4; ++i) simd::store(at[i], fourth_byte ? kept[i] : simd::as<Bytes>(found[i]));
  }
};

// One of the up to four quadrants at a row distance: its destination row, above the
// centre row (or on it) or below, its columns right of the centre (or on it) or left,
// and their column distances.
struct SwirlQuadrant {
  int y;
  bool up;
  bool right;
  int first;
  int last;
};

// A row distance: its up to four quadrants, its turns and, where all four quadrants
// hold a register from column distance 0 on, their rows and how far they all reach.
template <class L>
struct SwirlRow {
  SwirlQuadrant quadrants[4];
  int count = 0;
  int all_four = -1;  // the last column distance of every quadrant, or -1
  std::uint8_t* above = nullptr;
  std::uint8_t* below = nullptr;
  const float* turns = nullptr;
  typename L::Doubles b;
};

template <class L>
SwirlRow<L> swirl_row(const SwirlSetup& s, int ady, const float* turns) {
  // Column distances 0 .. W - cx right of the centre (from 1 when cx is 0, at W = 1) and
  // 0 .. cx - 1 left of it: the left side writes the centre column again, with the same
  // bytes, so that both sides start at 0. Rows likewise, but each written once.
  const int right_first = s.cx >= 1 ? 0 : 1;
  const std::size_t row_bytes = static_cast<std::size_t>(s.width) * 4;
  SwirlRow<L> row;
  for (const bool up : {true, false}) {
    const int y = up ? s.cy + ady : s.cy - ady;
    if (y < 1 || y > s.height || (!up && ady == 0)) continue;
    row.quadrants[row.count++] = {y, up, true, right_first, s.width - s.cx};
    row.quadrants[row.count++] = {y, up, false, 0, s.cx - 1};
  }
  if (row.count == 4 && right_first == 0) {
    row.all_four = s.width - s.cx < s.cx - 1 ? s.width - s.cx : s.cx - 1;
    row.above = s.destination + static_cast<std::size_t>(row.quadrants[0].y - 1) * row_bytes;
    row.below = s.destination + static_cast<std::size_t>(row.quadrants[2].y - 1) * row_bytes;
  }
  row.turns = turns;
  row.b = simd::broadcast<typename L::Doubles>(static_cast<double>(ady));
  return row;
}

// The whole picture, a band of row distances at a time, the band's rows a register of
// column distances at a time: destination pixels that are neighbours across rows come
// from neighbouring source pixels, so the source lines that one row of the band fetches
// are still cached for the next. A picture that gets no table of turns takes the
// portable pass.
template <class Set>
void run_swirl(const SwirlSetup& s) {
  constexpr int band = 8;
  using L = SwirlLanes<Set>;
  SwirlTurns table(s, Set::angles, L::copy_row, band);
  if (table.empty()) {
    Swirl_portable(s);
    return;
  }
  const typename L::Constants c(s);
  const std::size_t row_bytes = static_cast<std::size_t>(s.width) * 4;
  for (int first = 0; first <= s.reach_y; first += band) {
    const int count = s.reach_y - first + 1 < band ? s.reach_y - first + 1 : band;
    const float* turns = table.rows(first, count);
    SwirlRow<L> rows[band];
    for (int r = 0; r < count; ++r) rows[r] = swirl_row<L>(s, first + r, turns + r * table.stride());
    for (int a = 0; a + L::lanes - 1 <= s.reach_x; a += L::lanes) {
      for (int r = 0; r < count; ++r) {
        const SwirlRow<L>& row = rows[r];
        const typename L::Sums sums = L::sums(row.turns, a, row.b);
        if (a + L::lanes - 1 <= row.all_four) {
          // All four quadrants, written out, so that nothing is left to decide and their
          // loads and conversions interleave.
          L::four_quadrants(s, c, sums, a, row.above, row.below);
          continue;
        }
        // Registers of column distances that lie wholly within a quadrant that starts at 0.
        for (int i = 0; i < row.count; ++i) {
          const SwirlQuadrant& q = row.quadrants[i];
          if (q.first != 0 || a + L::lanes - 1 > q.last) continue;
          L::quadrant_step(s, c, sums, q.up, q.right, a, s.destination + static_cast<std::size_t>(q.y - 1) * row_bytes);
        }
      }
    }
    // What the registers left over, quadrant by quadrant.
    for (int r = 0; r < count; ++r) {
      const SwirlRow<L>& row = rows[r];
      for (int i = 0; i < row.count; ++i) {
        const SwirlQuadrant& q = row.quadrants[i];
        const int covered = q.first == 0 ? (q.last + 1) / L::lanes * L::lanes : 0;
        for (int adx = covered > q.first ? covered : q.first; adx <= q.last; ++adx) {
          const std::size_t at = 2 * static_cast<std::size_t>(adx);
          swirl_pixel(s, q.right ? s.cx + adx : s.cx - adx, q.y, row.turns[at], row.turns[at + 1]);
        }
      }
    }
  }
}

}  // namespace effects
