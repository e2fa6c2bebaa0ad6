// The pixel-effects routine and ASM_PixelEffects: which pixels each sub-mode writes, its
// arithmetic on small hand-made pictures, RowWave's rows, Swirl's centre and edge, and
// pictures too small for a sub-mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "tests/native/effects/bound_engine.h"

namespace effects_test {
namespace {

using effects::pixel_effects_routine;
using effects::pixel_offset;

// Names the part of the picture a sub-mode writes. Columns leaves out the first and last column
// but takes every row, Rows does the reverse, and Interior leaves out the whole border.
enum class Written { Columns, Rows, Interior };

// Coordinates count from 1, so the inner columns run from 2 to width - 1: 2 to 6 for a width of 7.
// With a width or height of 2 or less there are no inner columns or rows.
bool is_written(Written region, int x, int y, int width, int height) {
  const bool inner_column = x > 1 && x < width;
  const bool inner_row = y > 1 && y < height;
  switch (region) {
    case Written::Columns: return inner_column;
    case Written::Rows: return inner_row;
    case Written::Interior: return inner_column && inner_row;
  }
  return false;
}

// Width and height differ, so a routine or test that swapped them would hit the wrong pixels.
// There are five inner columns and three inner rows.
constexpr int flat_width = 7, flat_height = 5;

// The work buffer, first filled with 0x11, after the routine ran on a flat picture of one
// byte value (fourth byte included).
std::vector<std::uint8_t> work_after_flat_picture(std::uint8_t flat, int op, int amount, std::uint32_t colour) {
  GuardedStore store(flat_width, flat_height, 1);
  // Buffer 3 is the undo buffer the routine reads and buffer 2 the work buffer it writes. The
  // filler 0x11 is none of the results expected in the tests, so an unwritten byte cannot pass for
  // a written one.
  store.fill(3, flat);
  store.fill(2, 0x11);
  store.params.EffectOp = op;
  store.params.EffectAmount = amount;
  store.params.EffectColor = colour;
  // The second argument is RowWave's table of source rows. It can stay empty because no caller of
  // this helper passes op 3.
  pixel_effects_routine(store.params, {});
  return store.copy(2);
}

// What each sub-mode writes where on a flat picture, and what it leaves.
TEST(PixelEffectsRoutine, FlatPictures) {
  struct Case {
    const char* name;
    int op;
    int amount;
    std::uint32_t colour;
    std::uint8_t flat;
    Written region;
    std::uint8_t result;  // every written colour byte
    bool fourth_written;  // Average writes whole pixels
  };
  // Average divides each neighbour before adding, so white loses a little: 127 x 2 = 254, 63 x 4 =
  // 252 and 31 x 8 = 248. On a flat picture the differences in Edges and Relief cancel and leave
  // the colour. Emboss halves the centre and adds 50, which gives 127 + 50 = 177 on white and 50 +
  // 50 = 100 on 100.
  const Case cases[] = {
      {"Average 1 on white", 0, 1, 0, 255, Written::Columns, 254, true},
      {"Average 2 on white", 0, 2, 0, 255, Written::Rows, 254, true},
      {"Average 4 on white", 0, 4, 0, 255, Written::Interior, 252, true},
      {"Average 8 on white", 0, 8, 0, 255, Written::Interior, 248, true},
      {"Edges, colour 0", 1, 1, 0, 90, Written::Interior, 0, false},
      {"Edges, grey colour", 1, 1, 0x808080, 90, Written::Interior, 0x80, false},
      {"Relief, colour 0", 2, 1, 0, 90, Written::Interior, 0, false},
      {"Emboss on white", 4, 1, 0, 255, Written::Interior, 177, false},
      {"Emboss on 100", 4, 1, 0, 100, Written::Interior, 100, false},
  };
  for (const Case& c : cases) {
    const auto work = work_after_flat_picture(c.flat, c.op, c.amount, c.colour);
    for (int y = 1; y <= flat_height; ++y) {
      for (int x = 1; x <= flat_width; ++x) {
        const bool written = is_written(c.region, x, y, flat_width, flat_height);
        for (int byte = 0; byte < 4; ++byte) {
          // Unless the sub-mode writes whole pixels, the fourth byte must keep the filler even
          // inside the written region.
          const bool changes = written && (byte < 3 || c.fourth_written);
          const std::uint8_t expected = changes ? c.result : 0x11;
          // ASSERT stops at the first wrong byte, since one mistake could otherwise report up to
          // 140 failures per case.
          ASSERT_EQ(work[pixel_offset(flat_width, x, y) + byte], expected)
              << c.name << ": pixel (" << x << ", " << y << ") byte " << byte;
        }
      }
    }
  }
}

// Average takes only the amounts 1, 2, 4 and 8, and op codes outside 0 to 5 are no sub-mode.
TEST(PixelEffectsRoutine, AmountsAndOpCodesWithoutASubModeWriteNothing) {
  const struct {
    const char* name;
    int op;
    int amount;
  } cases[] = {{"Average 3", 0, 3}, {"Average 0", 0, 0}, {"op 6", 6, 1}, {"op -1", -1, 1}};
  // The whole work buffer is compared, so the fourth bytes and the border have to stay as they
  // were too.
  const std::vector<std::uint8_t> untouched(std::size_t{4} * flat_width * flat_height, 0x11);
  for (const auto& c : cases) EXPECT_EQ(work_after_flat_picture(255, c.op, c.amount, 0), untouched) << c.name;
}

// The centre of a 3 x 3 source, everything else 0 unless given: (dx, dy) is the
// neighbour's place, dy upwards (the row above on the screen).
struct Neighbour {
  int dx;
  int dy;
  std::uint8_t value;
};

// In a 3 x 3 picture the pixel (2, 2) is the only inner one, so it alone shows the sub-mode's
// arithmetic. Just the blue bytes are set and read back, which is why the cases give their colour
// in the blue bits.
std::uint8_t centre_after(int op, std::uint8_t centre, std::vector<Neighbour> neighbours, std::uint32_t colour) {
  GuardedStore store(3, 3, 2);
  store.fill(3, 0);
  const auto undo = store.buffer(3);
  undo[pixel_offset(3, 2, 2)] = centre;
  // Rows count upwards, so dy = 1 selects row 3, the one above the centre on the screen.
  for (const Neighbour& n : neighbours) undo[pixel_offset(3, 2 + n.dx, 2 + n.dy)] = n.value;
  store.params.EffectOp = op;
  store.params.EffectColor = colour;
  pixel_effects_routine(store.params, {});
  return store.buffer(2)[pixel_offset(3, 2, 2)];  // blue
}

// Edges is 8 x centre less the neighbours plus the colour, held to 0 to 255: 160 - 70 + 5 = 95,
// while 0 - 10 + 3 gives 0. Relief is the absolute value of upper right less centre plus the
// colour, with the colour added before the sign is dropped: 30 - 100 + 10 = -60 gives 60, and 255
// - 0 + 255 = 510 is cut to 255.
TEST(PixelEffectsRoutine, EdgesReliefAndEmbossOfOnePixel) {
  struct Case {
    const char* name;
    int op;
    std::uint8_t centre;
    std::vector<Neighbour> neighbours;
    std::uint32_t colour;  // blue in bits 16 to 23
    std::uint8_t expected;
  };
  // Emboss adds the weighted neighbours to the centre, halves the sum rounding down and adds 50.
  // With 20 at the upper right that is (100 + 40) / 2 + 50 = 120, and a lone centre of 101 gives
  // 50 + 50 = 100. The range test comes before the 50 is added: 10 - 40 = -30 takes the colour 7,
  // although -15 + 50 would be a valid 35.
  const Case cases[] = {
      {"Edges: 8 x centre less the neighbours plus the colour", 1, 20, {{-1, 1, 30}, {1, 0, 40}}, 0x050000, 95},
      {"Edges above 255", 1, 40, {}, 0, 255},
      {"Edges below 0", 1, 0, {{0, 1, 10}}, 0x030000, 0},
      {"Relief takes the upper-right neighbour", 2, 100, {{1, 1, 30}, {-1, -1, 99}, {1, -1, 99}}, 0x0A0000, 60},
      {"Relief's absolute value", 2, 10, {{1, 1, 50}}, 0, 40},
      {"Relief at most 255", 2, 0, {{1, 1, 255}}, 0xFF0000, 255},
      {"Emboss: upper right weighs +2", 4, 100, {{1, 1, 20}}, 0, 120},
      {"Emboss: above weighs +1", 4, 100, {{0, 1, 20}}, 0, 110},
      {"Emboss: right weighs +1", 4, 100, {{1, 0, 20}}, 0, 110},
      {"Emboss: left weighs -1", 4, 100, {{-1, 0, 20}}, 0, 90},
      {"Emboss: below weighs -1", 4, 100, {{0, -1, 20}}, 0, 90},
      {"Emboss: lower left weighs -2", 4, 100, {{-1, -1, 20}}, 0, 80},
      {"Emboss: lower right and upper left weigh 0", 4, 100, {{1, -1, 20}, {-1, 1, 20}}, 0, 100},
      {"Emboss halves rounding down", 4, 101, {}, 0, 100},
      {"Emboss below 0 takes the colour", 4, 10, {{-1, -1, 20}}, 0x070000, 7},
      {"Emboss above 255 takes the colour", 4, 255, {{1, 1, 255}, {0, 1, 255}, {1, 0, 255}}, 0x090000, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(centre_after(c.op, c.centre, c.neighbours, c.colour), c.expected) << c.name;
}

TEST(PixelEffectsRoutine, AverageRoundsEachByteDownOnItsOwn) {
  GuardedStore store(3, 1, 3);
  const std::uint8_t side[4] = {1, 3, 255, 7};
  const auto undo = store.buffer(3);
  // The source pixels lie on both sides of the middle one, at bytes 0 and 8, and the result is
  // read from bytes 4 to 7.
  std::copy(side, side + 4, undo.begin());
  std::copy(side, side + 4, undo.begin() + 8);
  store.params.EffectOp = 0;
  store.params.EffectAmount = 1;
  pixel_effects_routine(store.params, {});
  const auto work = store.buffer(2);
  // Each side is halved before the sum: 1 gives 0 + 0 = 0, 3 gives 1 + 1 = 2, and 7 gives 3 + 3 =
  // 6. Adding first would give back 1, 3, 255 and 7.
  EXPECT_EQ((std::vector<int>{work[4], work[5], work[6], work[7]}), (std::vector<int>{0, 2, 254, 6}));

  GuardedStore eighths(3, 3, 4);
  eighths.fill(3, 0x0F);  // each eighth rounds 15 down to 1
  eighths.params.EffectOp = 0;
  eighths.params.EffectAmount = 8;
  pixel_effects_routine(eighths.params, {});
  // Eight times the rounded 1 makes 8, where a true mean would be 15. The loss grows with the
  // number of neighbours.
  EXPECT_EQ(eighths.buffer(2)[pixel_offset(3, 2, 2) + 3], 8) << "the fourth byte is averaged too";
}

// Each row of the picture its own colour: the row number in blue.
std::vector<std::uint8_t> numbered_rows(int width, int height) {
  // The vector starts out zeroed, so green, red and the fourth byte are 0. The number is stored in
  // one byte, so rows can be told apart only up to a height of 255.
  std::vector<std::uint8_t> picture(std::size_t{4} * width * height);
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) picture[pixel_offset(width, x, y)] = static_cast<std::uint8_t>(y);
  }
  return picture;
}

std::vector<int> source_rows(const Bound& bound, int width, int height) {
  std::vector<int> rows;
  // One pixel per row is enough, because every source row has a single colour. Taking the last
  // column also shows that the copy reaches the right edge.
  for (int y = 1; y <= height; ++y) rows.push_back(bound.work()[pixel_offset(width, width, y)]);
  return rows;
}

TEST(PixelEffectsMember, RowWaveRows) {
  struct Case {
    std::int16_t amount;
    int width, height;
    std::vector<int> rows;  // the source row of destination rows 1, 2, ...
  };
  // The source row is T rounded to the nearest whole row and then held between 1 and the height.
  // At height 5 the last value, 6.68, rounds to 7 and becomes 5, while at height 8 it stays 7.
  // Amplitudes of 300 and -300 push every row to the last or first one.
  const Case cases[] = {
      // T = 1.40, 2.78, 4.13, 5.43, 6.68
      {1, 3, 5, {1, 3, 4, 5, 5}},
      {1, 3, 8, {1, 3, 4, 5, 7, 8, 8, 8}},
      {0, 4, 4, {1, 2, 3, 4}},
      // large amplitudes stay within the picture
      {300, 2, 6, {6, 6, 6, 6, 6, 6}},
      {-300, 2, 6, {1, 1, 1, 1, 1, 1}},
      {1, 1, 1, {1}},
  };
  for (const Case& c : cases) {
    Bound bound(c.width, c.height, numbered_rows(c.width, c.height));
    // These cases go through the member because it takes the wave as an amount, whereas the
    // routine expects a finished table of rows.
    bound.engine.ASM_PixelEffects(effects::PixelOp(3), c.amount);
    EXPECT_EQ(source_rows(bound, c.width, c.height), c.rows) << "amount " << c.amount << ", height " << c.height;
  }
  Bound wide(40, 5, numbered_rows(40, 5));
  wide.engine.ASM_PixelEffects(effects::PixelOp(3), 1);
  EXPECT_EQ(source_rows(wide, 40, 5), (std::vector<int>{1, 3, 4, 5, 5})) << "rows follow the height only";
}

TEST(PixelEffectsMember, SwirlKeepsTheCentre) {
  // The turn grows with the distance from the centre and is 0 there, so the centre pixel maps onto
  // itself. The sides start at 4 because at 3 the centre would be 3 / 2 = 1, an outermost pixel
  // that takes the colour instead.
  for (const int side : {4, 8, 9, 16}) {
    for (const std::int16_t amount : {1, 2, 4, 7}) {
      Bound bound(side, side, static_cast<std::uint32_t>(side));
      bound.engine.ASM_PixelEffects(effects::PixelOp(5), amount, 0x123456);
      const int centre = side / 2;
      EXPECT_EQ(rgb_at(bound.work(), side, centre, centre), rgb_at(bound.undo(), side, centre, centre))
          << side << " x " << side << ", amount " << amount;
    }
  }
}

TEST(PixelEffectsMember, SwirlTakesTheColourForSourcesOnTheOutermostRowsAndColumns) {
  // The engine's colour has blue in bits 16 to 23, while rgb_at gives blue in the lowest byte, so
  // 0x12 has to move there before the two can be compared.
  const std::uint32_t colour = colour_as_rgb(0x123456);
  // On 4 x 4 the corner (1, 1) turns onto (2, 1), the bottom row.
  Bound square(4, 4);
  square.engine.ASM_PixelEffects(effects::PixelOp(5), 1, 0x123456);
  EXPECT_EQ(rgb_at(square.work(), 4, 1, 1), colour);
  // Two columns have no inner column at all, so every pixel takes the colour.
  Bound narrow(2, 7);
  narrow.engine.ASM_PixelEffects(effects::PixelOp(5), 2, 0x123456);
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 2; ++x) EXPECT_EQ(rgb_at(narrow.work(), 2, x, y), colour) << "(" << x << ", " << y << ")";
  }
}

// The class's Swirl, pixel by pixel: the routine shares each angle among the pixels at
// the same distance, which must not change a byte.
std::vector<std::uint8_t> swirl_pixel_by_pixel(const std::vector<std::uint8_t>& undo, std::vector<std::uint8_t> work,
                                               int width, int height, int amount, std::uint32_t colour) {
  // The angle is scaled by the longer side, not by half of it, so k is the turn at a whole side's
  // distance from the centre.
  const double R = std::max(width, height);
  const int cx = width / 2, cy = height / 2;
  const double pi = 3.14159265358979323846;
  // Amounts 1, 2 and 4 stand for a quarter, a half and three quarters of a turn. Anything else, 0
  // included, means a full turn, so no amount is refused here as it is in Average.
  const double k = amount == 1 ? pi / 2 : amount == 2 ? pi : amount == 4 ? 3 * pi / 2 : 2 * pi;
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) {
      const double dx = x - cx, dy = y - cy;
      const double theta = std::sqrt(dx * dx + dy * dy) / R * k;
      // Sine and cosine are rounded to float and then widened again. Keeping full double precision
      // could move a source lying near the middle between two pixels to the other one, and the
      // bytes would differ.
      const double C = static_cast<float>(std::cos(theta)), S = static_cast<float>(std::sin(theta));
      // With the default rounding mode, nearbyint takes halves to the even coordinate. Rounding
      // halves away from zero would pick other source pixels.
      const double sx = std::nearbyint(dx * C - dy * S + cx), sy = std::nearbyint(dx * S + dy * C + cy);
      std::uint8_t* out = work.data() + pixel_offset(width, x, y);
      // The source has to lie strictly inside the outermost rows and columns. Checking before the
      // casts and the read also keeps rgb_at from being asked for a pixel outside the picture.
      const bool inside = sx > 1 && sx < width && sy > 1 && sy < height;
      const std::uint32_t bytes = inside ? rgb_at(undo, width, static_cast<int>(sx), static_cast<int>(sy))
                                         : colour_as_rgb(colour);
      // Only three bytes are stored. The fourth keeps what the work buffer held, which is why the
      // function takes that buffer's content as well.
      out[0] = static_cast<std::uint8_t>(bytes);
      out[1] = static_cast<std::uint8_t>(bytes >> 8);
      out[2] = static_cast<std::uint8_t>(bytes >> 16);
    }
  }
  return work;
}

TEST(PixelEffectsRoutine, SwirlGivesEveryPixelItsOwnMapping) {
  for (int number = 1; number <= 60; ++number) {
    // Seeded with the case number, so a failing case can be run again from the number in the
    // message. The order of the draws below is part of this: moving one changes every later case.
    std::mt19937 random(static_cast<std::uint32_t>(number));
    // Case 1 is wider than two blocks of column distances (1024 each).
    const int width = number == 1 ? 2100 : static_cast<int>(random() % 40) + 1;
    const int height = number == 1 ? 3 : static_cast<int>(random() % 40) + 1;
    // Amounts 0 to 5 include 0, 3 and 5, which all go to the full turn.
    const int amount = static_cast<int>(random() % 6);
    const auto colour = static_cast<std::uint32_t>(random());
    GuardedStore store(width, height, static_cast<std::uint32_t>(number));
    // Worked out before the routine runs, while the work buffer still has its starting content.
    // Later the copy would already hold the routine's own output.
    const auto expected = swirl_pixel_by_pixel(store.copy(3), store.copy(2), width, height, amount, colour);
    store.params.EffectOp = 5;
    store.params.EffectAmount = amount;
    store.params.EffectColor = colour;
    pixel_effects_routine(store.params, {});
    ASSERT_EQ(store.copy(2), expected) << "case " << number << ": " << width << " x " << height << ", amount " << amount;
  }
}

TEST(PixelEffectsMember, SwirlTurnsClockwiseOnTheScreen) {
  // A pixel right of the centre takes its source from above the centre row (rows count
  // upwards): a clockwise turn carries the top to the right.
  Bound bound(41, 41, numbered_rows(41, 41));
  bound.engine.ASM_PixelEffects(effects::PixelOp(5), 1, 0);
  // The centre is (20, 20), so pixel (30, 20) lies 10 to the right. Its angle is 10 / 41 of a
  // quarter turn, about 0.383, and the source row is 20 + 10 x sin 0.383 = 23.7, rounded to 24.
  EXPECT_GT(bound.work()[pixel_offset(41, 30, 20)], 20);
}

TEST(PixelEffectsRoutine, PicturesTooSmallForASubModeAreLeftAlone) {
  struct Size {
    int width, height;
  };
  for (const auto [width, height] : {Size{1, 1}, Size{2, 1}, Size{1, 2}, Size{2, 2}, Size{3, 1}, Size{1, 3}, Size{2, 5},
                                     Size{5, 2}, Size{3, 3}}) {
    // Every sub-mode runs on every size, also where a size does leave it something to write, such
    // as the single inner pixel of 3 x 3. What matters is that nothing outside the work buffer
    // changes.
    for (int op = 0; op <= 5; ++op) {
      for (const int amount : {1, 2, 4, 8}) {
        GuardedStore store(width, height, static_cast<std::uint32_t>(op * 100 + amount));
        store.params.EffectOp = op;
        store.params.EffectAmount = amount;
        // One entry per row, all naming row 1, which exists at any height. RowWave therefore
        // really copies here instead of stopping at a short table.
        const std::vector<float> table(static_cast<std::size_t>(height), 1.0f);
        expect_only_work_buffer_written(store, [&] { pixel_effects_routine(store.params, table); });
      }
    }
  }
}

TEST(PixelEffectsRoutine, RowWaveWithAShortTableDoesNothing) {
  GuardedStore store(4, 6, 5);
  const auto work = store.copy(2);
  store.params.EffectOp = 3;
  // Five entries for six rows. The routine must refuse the whole table and not copy the five rows
  // it could.
  const std::vector<float> table(5, 1.0f);
  pixel_effects_routine(store.params, table);
  EXPECT_EQ(store.copy(2), work);
}

// Table entries halfway between two rows go to the even one, and only blue, green and red
// are copied: the work buffer's fourth bytes stay.
TEST(PixelEffectsRoutine, RowWaveRoundsHalvesToEvenRowsAndKeepsTheFourthByte) {
  constexpr int width = 2, height = 4;
  GuardedStore store(width, height, 3);
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) {
      std::uint8_t* source = store.buffer(3).data() + pixel_offset(width, x, y);
      const std::uint8_t row = static_cast<std::uint8_t>(y);
      // Each channel has its own offset, so both a wrong row and a swapped channel would show. The
      // 30s of the fourth byte must not turn up in the result.
      source[0] = row;
      source[1] = static_cast<std::uint8_t>(10 + row);
      source[2] = static_cast<std::uint8_t>(20 + row);
      source[3] = static_cast<std::uint8_t>(30 + row);
    }
  }
  store.fill(2, 0x11);
  store.params.EffectOp = 3;
  // 1.5 and 2.5 both go to row 2, and 3.5 goes to row 4 like 4.0. Rounding halves up would take
  // 2.5 to row 3, and rounding them down would take 1.5 to row 1.
  const std::vector<float> table{1.5f, 2.5f, 3.5f, 4.0f};
  pixel_effects_routine(store.params, table);
  const int expected_rows[] = {2, 2, 4, 4};
  for (int y = 1; y <= height; ++y) {
    const int s = expected_rows[y - 1];
    for (int x = 1; x <= width; ++x) {
      const std::uint8_t* out = store.buffer(2).data() + pixel_offset(width, x, y);
      EXPECT_EQ((std::vector<int>{out[0], out[1], out[2], out[3]}), (std::vector<int>{s, 10 + s, 20 + s, 0x11}))
          << "row " << y << " from T = " << table[std::size_t(y - 1)] << ", column " << x;
    }
  }
}

TEST(PixelEffectsMember, WithoutAutoDrawEveryCallStartsFromTheSameUndoBuffer) {
  Bound bound(12, 9);
  bound.engine.AutoDraw(false);
  bound.engine.ASM_PixelEffects(effects::PixelOp(0), 8);
  const auto first = bound.work_copy();
  bound.engine.ASM_PixelEffects(effects::PixelOp(0), 8);
  // If the first result were carried into the undo buffer, the second call would average an
  // already averaged picture and the two would differ.
  EXPECT_EQ(bound.work_copy(), first);
}

}  // namespace
}  // namespace effects_test
