#pragma once
// The frame of the fast-path tests: numbered random cases, each run once with the portable
// kernels and once with the fast ones. The passes that write the work buffer from another
// buffer (rotation, magnify) run into work buffers pre-filled with different bytes, so a
// pixel the fast pass forgets, or a fourth byte it touches, shows; the routines that work in
// place (palette, colour key) run on the same store between guard bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "effects/portable/engine/effect_params.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {

// How many numbered cases a slow test runs: fewer under Wine, where each costs several times what
// it does natively, and the fewer still draw every kind.
#ifdef _WIN32
inline constexpr bool under_wine_here = true;
#else
inline constexpr bool under_wine_here = false;
#endif
constexpr int cases_here(int native, int under_wine) { return under_wine_here ? under_wine : native; }

// For the routines that work in place (palette, colour key): the store between guard bytes,
// so a fast pass that writes past either end of it shows.
inline constexpr std::size_t guard_bytes = 64;
inline constexpr std::uint8_t guard = 0xC5;

inline std::vector<std::uint8_t> between_guards(const std::vector<std::uint8_t>& store) {
  std::vector<std::uint8_t> memory(guard_bytes + store.size() + guard_bytes, guard);
  std::copy(store.begin(), store.end(), memory.begin() + guard_bytes);
  return memory;
}

// Byte for byte, the first difference named after `what`.
inline void expect_same_store(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected,
                              const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << what << ": byte " << i << " of the store with guards";
  }
}

// A random picture side: often one of the sizes where vector passes start or end.
inline int random_side(std::mt19937& random) {
  static const int sides[] = {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 31, 33, 64, 100};
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  return pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 13)];
}

// A centre (A = column, B = row from the top) as the members pass it: their defaults,
// fractional, outside the picture, on halves, whole, or not finite.
inline void random_centre(std::mt19937& random, int width, int height, float& A, float& B) {
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const auto real = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  switch (pick(0, 5)) {
    case 0:  // the members' defaults
      A = static_cast<float>(width / 2);
      B = static_cast<float>(height / 2);
      break;
    case 1:
      A = static_cast<float>(real(0, width + 1));
      B = static_cast<float>(real(0, height + 1));
      break;
    case 2:  // outside the picture
      A = static_cast<float>(real(-3.0 * width, 4.0 * width));
      B = static_cast<float>(real(-3.0 * height, 4.0 * height));
      break;
    case 3:
      A = static_cast<float>(pick(-2, width + 2)) + 0.5f;
      B = static_cast<float>(pick(-2, height + 2)) + 0.5f;
      break;
    case 4: {
      const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), 1e30f, -1e30f, std::numeric_limits<float>::max(),
                           3e9f};
      A = pick(0, 1) ? odd[pick(0, 6)] : static_cast<float>(width / 2);
      B = pick(0, 1) ? odd[pick(0, 6)] : static_cast<float>(height / 2);
      break;
    }
    default:
      A = static_cast<float>(pick(1, width));
      B = static_cast<float>(pick(0, height));
      break;
  }
}

// The work buffer after `routine(params)`, where the store's buffers are random (seeded
// by `seed`) except the work buffer, which starts as `prefill`.
template <class Routine>
std::vector<std::uint8_t> work_after(int width, int height, int op, std::uint32_t colour, std::uint8_t prefill,
                                     std::uint32_t seed, Routine routine) {
  const std::size_t bytes = std::size_t{4} * width * height;
  std::vector<std::uint8_t> store = random_picture(width, 3 * height, seed);
  std::fill(store.begin() + bytes, store.begin() + 2 * bytes, prefill);
  effects::EffectParams params;
  params.PicWidth = width;
  params.PicHeight = height;
  params.PixelBase = store.data();
  params.EffectOp = op;
  params.EffectColor = colour;
  routine(params);
  return {store.begin() + bytes, store.begin() + 2 * bytes};
}

// A case of a routine that turns or scales around a centre (A, B) by a whole number C.
struct CentredCase {
  int width;
  int height;
  float A;
  float B;
  std::int32_t C;
  int op;
  std::uint32_t colour;
};

inline std::string describe_centred(int number, const CentredCase& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", C " + std::to_string(c.C) + ", A " + std::to_string(c.A) + ", B " + std::to_string(c.B) + ", op " +
         std::to_string(c.op);
}

// How a family's centred cases pick C and the op code.
struct CentredCases {
  int last_op;                     // op codes 0..last_op
  std::span<const int> notable_C;  // half the cases take one of these,
  int low_C, high_C;               // the others any C in low_C..high_C,
  std::int32_t C_offset = 0;       // then C_offset is added
};

// Case `number`, seeded by it: random sides, C as `cases` says, a random centre, an op
// code and a random colour.
inline CentredCase random_centred_case(int number, const CentredCases& cases) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  CentredCase c{};
  c.width = random_side(random);
  c.height = random_side(random);
  const int last_notable = static_cast<int>(cases.notable_C.size()) - 1;
  c.C = cases.C_offset + (pick(0, 1) == 0 ? cases.notable_C[static_cast<std::size_t>(pick(0, last_notable))]
                                          : pick(cases.low_C, cases.high_C));
  random_centre(random, c.width, c.height, c.A, c.B);
  c.op = pick(0, cases.last_op);
  c.colour = static_cast<std::uint32_t>(random());
  return c;
}

// Cases 1..count: make_case(number) gives a case with `width`; run(case, kernels,
// prefill, seed) the work buffer after the routine.
template <class MakeCase, class Describe, class Run, class Kernels>
void expect_portable_bytes(int count, MakeCase make_case, Describe describe, Run run, const Kernels& portable,
                           const Kernels& fast) {
  for (int number = 1; number <= count; ++number) {
    const auto c = make_case(number);
    const auto seed = static_cast<std::uint32_t>(number);
    const auto expected = run(c, portable, std::uint8_t{0x5A}, seed);
    const auto actual = run(c, fast, std::uint8_t{0xA5}, seed);
    const std::string difference = fast_path_difference(expected, actual, c.width, 0xA5);
    ASSERT_TRUE(difference.empty()) << describe(number, c) << ": " << difference;
  }
}

template <class Kernels>
using CentredRoutine = void (*)(const effects::EffectParams&, float, float, std::int32_t, const Kernels&);

// The work buffer after a centred routine(params, A, B, C, kernels) ran case c, from a
// destination pre-filled with `prefill`.
template <class Kernels>
std::vector<std::uint8_t> centred_work(CentredRoutine<Kernels> routine, const CentredCase& c, const Kernels& kernels,
                                       std::uint8_t prefill, std::uint32_t seed) {
  return work_after(c.width, c.height, c.op, c.colour, prefill, seed, [&](const effects::EffectParams& params) {
    routine(params, c.A, c.B, c.C, kernels);
  });
}

// expect_portable_bytes for a centred routine: 1500 cases.
template <class Kernels>
void expect_centred_portable_bytes(const CentredCases& cases, CentredRoutine<Kernels> routine,
                                   const Kernels& portable, const Kernels& fast) {
  const auto make_case = [&](int number) { return random_centred_case(number, cases); };
  const auto run = [&](const CentredCase& c, const Kernels& kernels, std::uint8_t prefill, std::uint32_t seed) {
    return centred_work(routine, c, kernels, prefill, seed);
  };
  expect_portable_bytes(1500, make_case, describe_centred, run, portable, fast);
}

}  // namespace effects_test
