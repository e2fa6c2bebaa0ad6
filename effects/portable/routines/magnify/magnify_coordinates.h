#pragma once
// The source coordinate of one destination column or row of the magnifier. A column's
// source depends on x alone and a row's on y alone, so the fast passes compute them
// once per call (magnify_tables.h) with these same functions.
//
// Include only from files built without SIMD flags: these inline functions must not be
// compiled for another instruction set.
#include "effects/portable/simd/rounding.h"

namespace effects {

// (at - centre) * s + centre, in double precision.
inline double magnified_source(int at, float centre, float s) {
  return (at - static_cast<double>(centre)) * s + centre;
}

// The nearest source column or row, 1..count, or 0 when it lies outside.
inline int nearest_source(int at, float centre, float s, int count) {
  const double source = round_half_even(magnified_source(at, centre, s));
  // Written as "not inside" so that NaN lies outside too.
  return source >= 1 && source <= count ? static_cast<int>(source) : 0;
}

struct BilinearSource {
  int base;      // 1..count - 1, or 0 when the base pixel lacks its neighbour
  float weight;  // of the next column or row, 0..1
};

inline BilinearSource bilinear_source(int at, float centre, float s, int count) {
  constexpr float half = 0.5f;
  const float f = narrow_to_float(magnified_source(at, centre, s));
  const double base = round_half_even(static_cast<double>(f) - half);
  if (!(base >= 1 && base < count)) return {0, 0.0f};
  return {static_cast<int>(base), static_cast<float>(f - base)};
}

}  // namespace effects
