#pragma once
// The loop of the SIMD rotation passes, shared by their source files: columns in tiles
// whose terms (x - cx) * K and (x - cx) * S are computed once per tile, rows from the
// top, `step` for every group of `lanes` pixels, and the portable span code for
// the columns left over at the end of each row.
//
// Include only from a SIMD source file. Everything here is a template instantiated with
// types of that file's instruction set only, so no code compiled for one instruction set
// is shared with another file.
#include <cstddef>
#include <cstdint>

#include "effects/portable/routines/rotation/rotation_kernels.h"
#include "effects/portable/simd/simd_vectors.h"

namespace effects {

inline constexpr int rotation_tile_columns = 64;

// Both source coordinates over Set's register (sse2_pixels.h, avx2_pixels.h), in
// doubles: a step of `lanes` pixels takes two registers of them. The sums run in the
// portable passes' order.
template <class Set>
struct RotationTerms {
  using Doubles = typename Set::Doubles;
  using Integers = simd::IntegerRegister<Doubles>;
  static constexpr int lanes = sizeof(Doubles) / 4;

  struct Constants {
    explicit Constants(const RotationSetup& s)
        : K(simd::broadcast<Doubles>(double{s.K})),
          S(simd::broadcast<Doubles>(double{s.S})),
          cx(simd::broadcast<Doubles>(double{s.cx})),
          cy(simd::broadcast<Doubles>(double{s.cy})),
          width(whole(s.width)),
          height(whole(s.height)),
          fill(whole(static_cast<std::int32_t>(s.fill))),
          ahead(static_cast<std::int32_t>(prefetch_rows * s.S) - static_cast<std::int32_t>(prefetch_rows * s.K) * s.width) {}

    Doubles K, S, cx, cy;
    Integers width, height, fill;  // in every 32-bit lane
    // About how many pixels further on in the source the same column reads
    // `prefetch_rows` rows down the destination: a row down moves the source point by
    // (S, -K).
    std::int32_t ahead;
  };

  // The source of a call is often out of the cache (the saver turns two pictures a
  // frame and copies them about in between), and its rotated walk defeats the hardware's
  // prefetcher. So the passes ask for the line a pixel's base will need some rows later.
  // A prefetch changes no byte, and a guess outside the picture costs no more than
  // the fetch: prefetches do not fault.
  static constexpr int prefetch_rows = 4;
  static void prefetch_ahead(const Constants& c, const std::uint8_t* source, std::int32_t index) {
    const auto offset = static_cast<std::uintptr_t>(static_cast<std::intptr_t>(index) + c.ahead) * 4;
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(source) + offset));
  }

  // The parts of both source coordinates that depend on the row only.
  struct Row {
    Doubles dy_times_S;
    Doubles dy_times_K;
  };

  static Row row_terms(const Constants& c, int y) {
    const Doubles dy = simd::broadcast<Doubles>(static_cast<double>(y)) - c.cy;
    return {dy * c.S, dy * c.K};
  }

  static void column_terms(const Constants& c, int first, int count, double* times_K, double* times_S) {
    constexpr int step = sizeof(Doubles) / sizeof(double);
    for (int i = 0; i < count; i += step) {
      const Doubles dx = simd::broadcast<Doubles>(static_cast<double>(first + i)) + simd::counting<Doubles>() - c.cx;
      simd::store(times_K + i, dx * c.K);
      simd::store(times_S + i, dx * c.S);
    }
  }

  // (x - cx) * K - (y - cy') * S + cx and (y - cy') * K + (x - cx) * S + cy'.
  static Doubles source_x(const Constants& c, const Row& row, const double* times_K) {
    return simd::load<Doubles>(times_K) - row.dy_times_S + c.cx;
  }
  static Doubles source_y(const Constants& c, const Row& row, const double* times_S) {
    return row.dy_times_K + simd::load<Doubles>(times_S) + c.cy;
  }

 private:
  static Integers whole(std::int32_t value) {
    return simd::raw(simd::broadcast<simd::IntLanes<sizeof(Doubles)>>(value));
  }
};

// The tiled loop over RotationTerms<Set>: step(setup, constants, row, times_K, times_S,
// out) writes `lanes` pixels; with wide_groups above 1, wide_step writes wide_groups times
// as many and takes every run of columns it can cover, so that a pass may overlap one
// group's loads with another group's arithmetic.
template <class Set, auto step, int wide_groups = 1, auto wide_step = step>
void run_tiled_pass(const RotationSetup& s, void (*tail)(const RotationSetup&, int, int, int)) {
  using Terms = RotationTerms<Set>;
  constexpr int tile = rotation_tile_columns;
  static_assert(tile % Terms::lanes == 0);
  const typename Terms::Constants c(s);
  const std::size_t row_bytes = static_cast<std::size_t>(s.width) * 4;
  const int vector_columns = s.width / Terms::lanes * Terms::lanes;
  alignas(32) double times_K[tile];
  alignas(32) double times_S[tile];
  for (int first = 1; first <= vector_columns; first += tile) {
    const int count = vector_columns - first + 1 < tile ? vector_columns - first + 1 : tile;
    Terms::column_terms(c, first, count, times_K, times_S);
    for (int y = s.height; y >= 1; --y) {
      const auto row = Terms::row_terms(c, y);
      std::uint8_t* out = s.destination + static_cast<std::size_t>(y - 1) * row_bytes + static_cast<std::size_t>(first - 1) * 4;
      int i = 0;
      if constexpr (wide_groups > 1) {
        for (; i + wide_groups * Terms::lanes <= count; i += wide_groups * Terms::lanes) {
          wide_step(s, c, row, times_K + i, times_S + i, out + static_cast<std::size_t>(i) * 4);
        }
      }
      for (; i < count; i += Terms::lanes) {
        step(s, c, row, times_K + i, times_S + i, out + static_cast<std::size_t>(i) * 4);
      }
    }
  }
  if (vector_columns == s.width) return;
  for (int y = s.height; y >= 1; --y) tail(s, y, vector_columns + 1, s.width);
}

// The smooth pass over tiles. Lanes outside the picture read pixel 0 and its neighbours,
// which exist only from 2 x 2 up: smaller pictures, with no valid base pixel at all, take
// the portable pass.
template <class Set, auto step, int wide_groups = 1, auto wide_step = step>
void run_smooth_tiled_pass(const RotationSetup& s) {
  if (s.width < 2 || s.height < 2) {
    portable_rotation_kernels.smooth(s);
    return;
  }
  run_tiled_pass<Set, step, wide_groups, wide_step>(s, RotateSmooth_span_portable);
}

}  // namespace effects
