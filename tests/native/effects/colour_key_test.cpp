// The colour-key routine and ASM_ColorXEffects: line and lattice places, KeyGlow and
// trail weights, RingBurst's centre and rings, Speckle's places and dot count, and
// amounts and pictures the sub-modes cannot use.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/portable/engine/dot_places.h"
#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/colour_key/colour_key.h"
#include "tests/native/effects/bound_engine.h"

namespace effects_test {
namespace {

using effects::colour_key_routine;
using effects::pixel_offset;

// A picture of one grey value (colour bytes) with a fourth byte of 0x77.
std::vector<std::uint8_t> grey(int width, int height, std::uint8_t value) {
  std::vector<std::uint8_t> picture(std::size_t{4} * width * height, value);
  for (std::size_t i = 3; i < picture.size(); i += 4) picture[i] = 0x77;
  return picture;
}

void put(std::vector<std::uint8_t>& picture, int width, int x, int y, std::uint32_t colour) {
  effects::write_colour(picture.data() + pixel_offset(width, x, y), effects::colour_as_pixel_bytes(colour));
}

// The places that take the colour, as "x,y" from the top row down, left to right.
std::vector<std::string> painted(const Bound& bound, int width, int height, std::uint32_t colour) {
  std::vector<std::string> places;
  for (int y = height; y >= 1; --y) {
    for (int x = 1; x <= width; ++x) {
      if (rgb_at(bound.work(), width, x, y) == colour_as_rgb(colour)) places.push_back(std::to_string(x) + "," + std::to_string(y));
    }
  }
  return places;
}

TEST(ColourKeyMember, LinesAndLatticeStartAtTheTopRowAndTheRightmostColumn) {
  struct Case {
    const char* name;
    int op;
    std::int16_t amount;
    int width, height;
    std::vector<std::string> places;
  };
  const Case cases[] = {
      {"rows 10, 7, 4, 1", 1, 3, 2, 10, {"1,10", "2,10", "1,7", "2,7", "1,4", "2,4", "1,1", "2,1"}},
      {"columns 5, 2 in every row", 2, 3, 5, 2, {"2,2", "5,2", "2,1", "5,1"}},
      {"DotGrid 4 on 10 x 10",
       3,
       4,
       10,
       10,
       {"2,10", "6,10", "10,10", "2,6", "6,6", "10,6", "2,2", "6,2", "10,2"}},
      {"amount 1 paints everything", 3, 1, 2, 2, {"1,2", "2,2", "1,1", "2,1"}},
      {"amount beyond the picture: the top row only", 1, 32767, 2, 3, {"1,3", "2,3"}},
      {"amount 0", 1, 0, 3, 3, {}},
      {"amount -2", 3, -2, 3, 3, {}},
  };
  for (const Case& c : cases) {
    Bound bound(c.width, c.height, grey(c.width, c.height, 9));
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(c.op), 0x00C0FFEE, c.amount);
    EXPECT_EQ(painted(bound, c.width, c.height, 0x00C0FFEE), c.places) << c.name;
  }
}

// Key pixels of `key` on a grey picture of 100, after one call of sub-mode `op`.
struct KeyCase {
  const char* name;
  int op;
  std::int16_t amount;
  std::vector<std::pair<int, int>> keys;
  // (x, y, expected blue)
  std::vector<std::tuple<int, int, int>> expected;
};

TEST(ColourKeyMember, GlowAndTrailWeights) {
  // colour 0: a blended channel is f * 100.
  constexpr std::uint32_t key = 0;
  const KeyCase cases[] = {
      {"KeyGlow r 1: the ring keeps 90 %", 4, 1, {{5, 5}}, {{4, 4, 90}, {6, 5, 90}, {5, 6, 90}, {5, 5, 0}, {7, 5, 100}}},
      {"KeyGlow r 2: 90 % outside, 80 % inside", 4, 2, {{5, 5}}, {{3, 3, 90}, {7, 6, 90}, {4, 5, 80}, {6, 6, 80}, {5, 5, 0}}},
      {"KeyGlow needs r pixels on every side", 4, 2, {{2, 5}}, {{1, 5, 100}, {3, 5, 100}}},
      {"TrailUp r 2", 5, 2, {{5, 5}}, {{5, 7, 80}, {5, 6, 70}, {5, 4, 100}}},
      {"TrailDown r 2", 6, 2, {{5, 5}}, {{5, 3, 80}, {5, 4, 70}, {5, 6, 100}}},
      {"TrailLeft r 2", 7, 2, {{5, 5}}, {{3, 5, 80}, {4, 5, 70}, {6, 5, 100}}},
      {"TrailRight r 2", 8, 2, {{5, 5}}, {{7, 5, 80}, {6, 5, 70}, {4, 5, 100}}},
      {"TrailRight r 3", 8, 4, {{2, 2}}, {{5, 2, 80}, {4, 2, 70}, {3, 2, 60}}},
      {"TrailRight: no trail from the last r columns", 8, 2, {{8, 5}, {9, 4}}, {{9, 5, 100}, {7, 4, 100}, {8, 4, 100}}},
      {"TrailUp: no trail from the top r rows", 5, 2, {{3, 8}}, {{3, 9, 100}}},
      // r 10: the inner ring's weight 0.9 - 0.9 is a rounding error from 0, but the
      // key pixel itself has f = -0.1 and keeps its colour anyway.
      {"KeyGlow r 10: the key pixel keeps the key colour", 4, 18, {{11, 11}}, {{11, 11, 0}, {1, 1, 90}}},
  };
  for (const KeyCase& c : cases) {
    const int side = c.amount >= 18 ? 21 : 9;
    auto picture = grey(side, side, 100);
    for (const auto& [x, y] : c.keys) put(picture, side, x, y, key);
    Bound bound(side, side, picture);
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(c.op), static_cast<std::int32_t>(key), c.amount);
    for (const auto& [x, y, blue] : c.expected) {
      EXPECT_EQ(bound.work()[pixel_offset(side, x, y)], blue) << c.name << ": (" << x << ", " << y << ")";
    }
  }
}

// One key pixel in the middle of a grey picture and KeyGlow with the key as its colour:
// the blend of one pixel of the ring, and its fourth byte.
TEST(ColourKeyMember, GlowBlendOfOnePixel) {
  struct Case {
    const char* name;
    int side;
    std::uint8_t grey;
    std::uint32_t key;
    std::int16_t amount;
    int x, y;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      // Red 255 as colour and key; f = 0.9 on a grey of 100 gives 90 + 25.5 (a hair
      // above, as 0.9 is stored just below) in red.
      {"halves round to even, the colour is taken by channel", 3, 100, 0x0000FF, 1, 1, 1, 0x745A5A},
      // r 11 (amount 20): the ring next to the key pixel has f = -0.1, so white becomes
      // -25.5, limited to 0.
      {"negative weights blend to zero", 23, 255, 0, 20, 13, 12, 0},
  };
  for (const Case& c : cases) {
    auto picture = grey(c.side, c.side, c.grey);
    const int centre = c.side / 2 + 1;
    put(picture, c.side, centre, centre, c.key);
    Bound bound(c.side, c.side, picture);
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(4), static_cast<std::int32_t>(c.key), c.amount);
    EXPECT_EQ(rgb_at(bound.work(), c.side, c.x, c.y), c.rgb) << c.name;
    EXPECT_EQ(bound.work()[pixel_offset(c.side, c.x, c.y) + 3], 0x77) << c.name << ": the fourth byte is kept";
  }
}

// The blend at weights the member never passes, through the routine: r = 1, so the ring
// around the key pixel takes f = A. A half rounds to the even neighbour; above 1 a channel
// can run over 255 and is limited there.
TEST(ColourKeyRoutine, GlowBlendAtAHalfAndAboveOne) {
  constexpr std::uint32_t key = 0x000001;  // red 1
  struct Case {
    float weight;
    std::array<std::uint8_t, 3> before, after;  // blue, green, red
  };
  const Case cases[] = {
      // 50.5, 51.5 and 50 + 0.5 (the colour's red 1 at half weight)
      {0.5f, {101, 103, 100}, {50, 52, 50}},
      // 151.5, 300 and 150 - 0.5
      {1.5f, {101, 200, 100}, {152, 255, 150}},
  };
  for (const Case& c : cases) {
    GuardedStore store(3, 3, 9);
    for (int y = 1; y <= 3; ++y) {
      for (int x = 1; x <= 3; ++x) {
        std::uint8_t* pixel = store.buffer(2).data() + pixel_offset(3, x, y);
        std::copy(c.before.begin(), c.before.end(), pixel);
        pixel[3] = 0x77;
      }
    }
    effects::write_colour(store.buffer(2).data() + pixel_offset(3, 2, 2), effects::colour_as_pixel_bytes(key));
    store.params.EffectOp = 4;
    store.params.EffectAmount = 1;
    store.params.EffectColor = key;
    colour_key_routine(store.params, c.weight, 0.1f, effects::portable_colour_key_kernels);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2}}) {
      const std::uint8_t* pixel = store.buffer(2).data() + pixel_offset(3, x, y);
      EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2], pixel[3]}),
                (std::vector<int>{c.after[0], c.after[1], c.after[2], 0x77}))
          << "weight " << c.weight << " at (" << x << ", " << y << ")";
    }
  }
}

TEST(ColourKeyMember, AmountsGivingTheSameReach) {
  auto picture = grey(15, 15, 100);
  put(picture, 15, 8, 8, 0x102030);
  const auto result = [&](std::int16_t amount) {
    Bound bound(15, 15, picture);
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(4), 0x102030, amount);
    return bound.work_copy();
  };
  EXPECT_EQ(result(8), result(6));
  EXPECT_EQ(result(9), result(6));
  EXPECT_EQ(result(7), result(6));
  EXPECT_NE(result(10), result(6));
  EXPECT_EQ(result(0), result(1));
}

TEST(ColourKeyMember, AKeyWithATopByteMatchesNoPixel) {
  auto picture = grey(9, 9, 100);
  put(picture, 9, 5, 5, 0x102030);
  for (int op = 4; op <= 8; ++op) {
    Bound bound(9, 9, picture);
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(op), 0x01102030, 2);
    EXPECT_EQ(bound.work_copy(), picture) << "op " << op;
  }
}

TEST(ColourKeyMember, RingBurstCentreAndNeighbours) {
  constexpr int side = 61;
  // red 0xA0, green 0xB0, blue 0xC0: large enough that a channel which took the
  // colour's value runs over again at every later hit and keeps it.
  constexpr std::uint32_t colour = 0xC0B0A0;
  std::vector<std::uint8_t> picture(std::size_t{4} * side * side);
  for (std::size_t i = 0; i < picture.size(); i += 4) {
    picture[i] = 200;     // blue
    picture[i + 1] = 50;  // green
    picture[i + 2] = 0;   // red
  }
  Bound bound(side, side, picture);
  // Centre column 30, row 30 from the top: row 31 counted from the bottom.
  bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(9), static_cast<std::int32_t>(colour), 1, 30.0, 30.0);
  const auto at = [&](int x, int y) { return rgb_at(bound.work(), side, x, y); };
  EXPECT_EQ(at(30, 31), 0x0032C8u) << "the centre is met by no ring";
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      EXPECT_EQ(at(30 + dx, 31 + dy), 0x00B0C0u) << "blue and green run over and take the colour's; red stays 0";
    }
  }
  EXPECT_EQ(at(54, 31), 0x0032C8u) << "24 columns right: only the last ring, factor 1";
  EXPECT_EQ(at(56, 31), 0x0032C8u) << "beyond the last ring";
}

TEST(ColourKeyMember, RingBurstDefaultCentreAndFarCentres) {
  const auto burst = [](std::optional<double> cx, std::optional<double> cy, std::int16_t amount) {
    Bound bound(20, 16, grey(20, 16, 60));
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(9), 0xFFFFFF, amount, cx, cy);
    return bound.work_copy();
  };
  EXPECT_EQ(burst(std::nullopt, std::nullopt, 1), burst(10.0, 8.0, 1)) << "defaults: width \\ 2, height \\ 2";
  const auto untouched = grey(20, 16, 60);
  EXPECT_EQ(burst(1e9, 8.0, 2), untouched);
  EXPECT_EQ(burst(std::numeric_limits<double>::quiet_NaN(), 8.0, 2), untouched);
  EXPECT_EQ(burst(10.0, std::numeric_limits<double>::infinity(), 2), untouched);
  EXPECT_EQ(burst(10.0, 8.0, 0), untouched);
  EXPECT_EQ(burst(10.0, 8.0, -5), untouched);
  EXPECT_NE(burst(-30.0, 8.0, 2), untouched) << "rings reach the picture from outside";
}

// RingBurst as its rule reads, every point of every ring with nothing skipped.
std::vector<std::uint8_t> ring_burst_by_the_rule(std::vector<std::uint8_t> picture, int width, int height, int a, float A,
                                                 float B, std::uint32_t colour) {
  const std::uint32_t bytes = effects::colour_as_pixel_bytes(colour);
  const double p = static_cast<float>(std::numbers::pi / 180);
  const int rings = 24 * a;
  for (int j = 1; j <= rings; ++j) {
    const double m = static_cast<float>(2 - static_cast<double>(j) / rings);
    for (int g = 359; g >= 1; --g) {
      const double x = std::nearbyint(std::sin(g * p) * j + A);
      const double y = std::nearbyint(std::cos(g * p) * j + (height - static_cast<double>(B)));
      if (!(x >= 1 && x <= width && y >= 1 && y <= height)) continue;
      std::uint8_t* pixel = picture.data() + pixel_offset(width, static_cast<int>(x), static_cast<int>(y));
      for (int c = 0; c < 3; ++c) {
        const double v = std::nearbyint(pixel[c] * m);
        pixel[c] = v > 255 ? static_cast<std::uint8_t>(bytes >> (8 * c)) : static_cast<std::uint8_t>(v);
      }
    }
  }
  return picture;
}

// The routine skips the rings that cannot reach the picture; where a point lands must not
// change by it. A whole-number centre puts the points of odd rings at multiples of 30
// degrees a hair from a half, on the side the single-precision degree gives; a centre 3.4
// columns left of the picture is reached by ring 3 (its point at 90 degrees rounds to
// column 1) and by none of the rings inside it.
TEST(ColourKeyRoutine, RingBurstPointsLandWhereTheRuleSays) {
  struct Case {
    const char* name;
    int width, height, amount;
    float A, B;  // centre column, and centre row from the top
  };
  const Case cases[] = {
      {"whole-number centre", 61, 61, 1, 30.0f, 30.0f},
      {"whole-number centre, 48 rings", 61, 61, 2, 30.0f, 31.0f},
      {"centre 3.4 columns left of the picture", 20, 40, 1, -2.4f, 20.0f},
      {"centre 2.6 rows above the picture", 30, 12, 1, 15.0f, -2.6f},
  };
  constexpr std::uint32_t colour = 0x3080F0;
  for (const Case& c : cases) {
    GuardedStore store(c.width, c.height, 4);
    for (std::size_t i = 0; i < store.buffer_bytes(); i += 4) effects::write_colour(store.buffer(2).data() + i, 0x3C3C3C);
    const auto before = store.copy(2);
    const auto expected = ring_burst_by_the_rule(before, c.width, c.height, c.amount, c.A, c.B, colour);
    ASSERT_NE(expected, before) << c.name << ": the rings reach the picture";
    store.params.EffectOp = 9;
    store.params.EffectAmount = c.amount;
    store.params.EffectColor = colour;
    colour_key_routine(store.params, c.A, c.B, effects::portable_colour_key_kernels);
    const auto work = store.copy(2);
    for (int y = 1; y <= c.height; ++y) {
      for (int x = 1; x <= c.width; ++x) {
        const std::size_t at = pixel_offset(c.width, x, y);
        ASSERT_EQ(rgb_at(work, c.width, x, y), rgb_at(expected, c.width, x, y)) << c.name << ": pixel (" << x << ", " << y << ")";
        ASSERT_EQ(work[at + 3], expected[at + 3]) << c.name << ": fourth byte of (" << x << ", " << y << ")";
      }
    }
  }
}

// Fractions given in advance, recording how often the member re-seeds.
class ScriptedFractions : public effects::SpeckleRandom {
 public:
  explicit ScriptedFractions(std::vector<double> values) : values_(std::move(values)) {}
  void reseed() override { ++reseeds; }
  double next() override {
    const double value = values_.at(used % values_.size());
    ++used;
    return value;
  }
  int reseeds = 0;
  std::size_t used = 0;

 private:
  std::vector<double> values_;
};

TEST(ColourKeyMember, SpecklePlaces) {
  struct Case {
    double A, B;
    int x, y;
  };
  // 4 x 4 picture: x = rounded(A * 4 + 1), y = rounded(B * 4 + 1), halves to even.
  for (const auto [A, B, x, y] : {Case{0, 0, 1, 1}, Case{0.375, 0.625, 2, 4}, Case{0.625, 0.375, 4, 2},
                                   Case{0.125, 0.125, 2, 2}, Case{0.99, 0.95, 4, 4}, Case{0.5, 0.7, 3, 4}}) {
    Bound bound(4, 4, grey(4, 4, 1));
    ScriptedFractions fractions({A, B});
    bound.engine.dot_places(&fractions);
    bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(0), 0x00AABBCC, 1);
    EXPECT_EQ(painted(bound, 4, 4, 0x00AABBCC), std::vector<std::string>{std::to_string(x) + "," + std::to_string(y)})
        << "A " << A << ", B " << B;
    EXPECT_EQ(fractions.used, 40u) << "20 dots, two fractions each";
    EXPECT_EQ(fractions.reseeds, 1);
  }
}

TEST(ColourKeyMember, SpeckleDotCount) {
  struct Case {
    std::int16_t amount;
    std::size_t fractions;
    bool overflows;
  };
  for (const auto [amount, used, overflows] :
       {Case{0, 0, false}, Case{-3, 0, false}, Case{2, 80, false}, Case{1638, 65520, false}, Case{1639, 0, true},
        Case{-1639, 0, true}}) {
    Bound bound(6, 6);
    ScriptedFractions fractions({0.25, 0.5});
    bound.engine.dot_places(&fractions);
    const auto draws = bound.box.draws.size();
    if (overflows) {
      bound.engine.ASM_PixelEffects(effects::PixelOp(0), 1);  // makes the work buffer differ from the undo buffer
      const auto work = bound.work_copy();
      EXPECT_THROW(bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(0), 0, amount), std::overflow_error) << amount;
      EXPECT_EQ(bound.work_copy(), work);
      EXPECT_TRUE(std::equal(bound.undo().begin(), bound.undo().end(), work.begin())) << "the undo copy is made first";
      EXPECT_EQ(bound.box.draws.size(), draws + 1) << "nothing is drawn after the overflow";
    } else {
      bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(0), 0, amount);
      EXPECT_EQ(fractions.used, used) << amount;
    }
  }
}

TEST(ColourKeyMember, SpeckleTakesTheProgramsPlacesUnlessTheEngineIsGivenOthers) {
  Bound bound(8, 8, grey(8, 8, 1));
  ScriptedFractions programs({0.0, 0.0});
  bound.program.places = &programs;
  bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(0), 0xFFFFFF, 1);
  EXPECT_EQ(painted(bound, 8, 8, 0xFFFFFF), std::vector<std::string>{"1,1"});
  EXPECT_EQ(programs.reseeds, 1);

  ScriptedFractions given({0.99, 0.99});
  bound.engine.dot_places(&given);
  bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(0), 0xFFFFFF, 1);
  EXPECT_EQ(painted(bound, 8, 8, 0xFFFFFF), (std::vector<std::string>{"8,8", "1,1"}));
  EXPECT_EQ(programs.used, 40u) << "the program's places are not used while others are given";

  bound.engine.dot_places(nullptr);
  bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(0), 0xFFFFFF, 1);
  EXPECT_EQ(programs.used, 80u);
}

TEST(ColourKeyRoutine, NoAmountOrPictureSizeWritesOutsideTheWorkBuffer) {
  struct Size {
    int width, height;
  };
  for (const auto [width, height] : {Size{1, 1}, Size{2, 1}, Size{1, 5}, Size{3, 3}, Size{4, 2}, Size{9, 9}}) {
    for (int op = 0; op <= 10; ++op) {
      for (const int amount : {-32768, -1, 0, 1, 2, 3, 7, 18, 40, 32767}) {
        GuardedStore store(width, height, static_cast<std::uint32_t>(op + amount));
        // Every pixel a key pixel, so every scan blends.
        for (std::size_t i = 0; i < store.buffer_bytes(); i += 4) effects::write_colour(store.buffer(2).data() + i, 0);
        store.params.EffectOp = op;
        store.params.EffectAmount = amount;
        store.params.EffectColor = 0;
        expect_only_work_buffer_written(store, [&] {
          colour_key_routine(store.params, op == 0 ? 0.999f : 0.9f, op == 0 ? 0.999f : 0.1f, effects::portable_colour_key_kernels);
        });
      }
    }
  }
}

TEST(ColourKeyRoutine, WeightsThatAreNotNumbersBlendToZero) {
  for (const auto& [A, B] : {std::pair{std::numeric_limits<float>::quiet_NaN(), 0.1f},
                            std::pair{0.9f, std::numeric_limits<float>::infinity()}}) {
    GuardedStore store(3, 3, 8);
    for (std::size_t i = 0; i < store.buffer_bytes(); i += 4) effects::write_colour(store.buffer(2).data() + i, 0x000050);
    effects::write_colour(store.buffer(2).data() + effects::pixel_offset(3, 2, 2), 0);
    store.params.EffectOp = 4;
    store.params.EffectAmount = 1;
    store.params.EffectColor = 0;
    colour_key_routine(store.params, A, B, effects::portable_colour_key_kernels);
    EXPECT_EQ(store.buffer(2)[0], 0) << A << ", " << B;
  }
}

TEST(ColourKeyRoutine, SpecklePlacesBelowOneSetNoPixel) {
  for (const float place : {-0.5f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
    GuardedStore store(5, 5, 7);
    const auto work = store.copy(2);
    store.params.EffectOp = 0;
    colour_key_routine(store.params, place, 0.5f, effects::portable_colour_key_kernels);
    colour_key_routine(store.params, 0.5f, place, effects::portable_colour_key_kernels);
    EXPECT_EQ(store.copy(2), work) << place;
  }
}

}  // namespace
}  // namespace effects_test
