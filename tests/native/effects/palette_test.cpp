// The palette members as the class runs them, over every kernel set this processor can
// run: each operation on chosen pixels, the noise generator, odd pixel counts, and the
// members' own steps (guard, undo copy, colours, drawing, the shared generator).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "effects/portable/engine/picture_engine.h"
#include "effects/portable/routines/palette/palette.h"
#include "runtime/portable/random.h"
#include "tests/native/effects/fake_picture_box.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::BufferIndex;
using effects::InstructionSet;
using effects::PictureEngine;
using Pixel = std::array<std::uint8_t, 4>;  // blue, green, red, fourth byte

// Lays the pixels out as the buffers hold them, four bytes each, so expected and actual buffers
// can be compared whole.
std::vector<std::uint8_t> pixels_of(std::initializer_list<Pixel> pixels) {
  std::vector<std::uint8_t> bytes;
  for (const Pixel& p : pixels) bytes.insert(bytes.end(), p.begin(), p.end());
  return bytes;
}

// Reads exactly four bytes from p. Pixels are compared through this text so that a failure prints
// them as numbers, for example (81, 107, 93, 9).
std::string describe(const std::uint8_t* p) {
  std::string text = "(";
  for (int i = 0; i < 4; ++i) text.append(std::to_string(p[i])).append(i < 3 ? ", " : ")");
  return text;
}

// An engine bound to a fake box that holds the given picture, run with one chosen kernel set. Each
// test builds new ones, so no buffer or recorded draw passes from one case to the next.
struct Bound {
  Bound(int width, int height, std::vector<std::uint8_t> picture, InstructionSet kernels)
      : box(width, height, std::move(picture)), engine(program, kernels) {
    // Binding waits for the constructor body, when program, box and engine all exist.
    engine.bind(box);
  }
  // Returns a copy, not the span, so that a buffer saved before a call still shows the old bytes
  // after it.
  std::vector<std::uint8_t> buffer(BufferIndex k) const {
    const auto span = engine.store().buffer(k);
    return {span.begin(), span.end()};
  }
  std::vector<std::uint8_t> work() const { return buffer(BufferIndex::WorkBuffer); }

  // The order of these members matters: they are built from top to bottom, and the engine's
  // constructor takes the program. They are destroyed in reverse, so the engine goes while its
  // program and box still exist.
  FakeProgram program;
  FakeBox box;
  PictureEngine engine;
};

// The test parameter is the instruction set, so each TEST_P on this class runs once for every set
// the processor supports and must give the same results under all of them.
class PaletteMember : public testing::TestWithParam<InstructionSet> {
 protected:
  static InstructionSet kernels() { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Kernels, PaletteMember,
                         testing::ValuesIn(effects::runnable_instruction_sets().begin(),
                                           effects::runnable_instruction_sets().end()),
                         instruction_set_param_name);

// One row of the table below: the code and Amount passed to ASM_PalEffects, and a pixel before and
// after it. The amount is 16 bits wide and signed, so rows can go below 0 and above 255.
struct OneOp {
  const char* name;
  std::int32_t op;
  std::int16_t amount;
  Pixel before;
  Pixel after;
};

// Each row runs on a 2 x 1 picture of two equal pixels, so the two-pixel operations
// reach them as well.
const OneOp operations[] = {
    {"RedUp", 0, 100, {10, 20, 200, 77}, {10, 20, 255, 77}},
    {"RedDown", 1, 50, {10, 20, 30, 77}, {10, 20, 0, 77}},
    {"GreenUp", 2, 250, {1, 10, 3, 4}, {1, 255, 3, 4}},
    {"GreenDown", 3, 5, {1, 10, 3, 4}, {1, 5, 3, 4}},
    {"BlueUp", 4, 7, {250, 0, 0, 9}, {255, 0, 0, 9}},
    {"BlueDown", 5, 7, {5, 9, 9, 9}, {0, 9, 9, 9}},
    {"Brighten", 6, 10, {250, 100, 0, 44}, {255, 110, 10, 44}},
    {"Darken on black", 7, 1, {0, 0, 0, 5}, {0, 0, 0, 5}},
    {"Darken", 7, 30, {20, 40, 255, 5}, {0, 10, 225, 5}},
    {"AddWrap", 8, 10, {250, 0, 255, 3}, {4, 10, 9, 3}},
    {"SubtractWrap of black", 9, 1, {0, 0, 0, 8}, {255, 255, 255, 8}},
    {"Invert", 11, 1, {0, 1, 254, 255}, {255, 254, 1, 0}},
    {"Greyscale 61 / 3", 12, 1, {10, 20, 31, 6}, {20, 20, 20, 6}},
    {"Greyscale 62 / 3 rounds down", 12, 1, {10, 20, 32, 6}, {20, 20, 20, 6}},
    {"Greyscale 765 / 3", 12, 1, {255, 255, 255, 6}, {255, 255, 255, 6}},
    {"DarkToBlack at 24", 13, 1, {24, 24, 24, 1}, {0, 0, 0, 1}},
    {"DarkToBlack at 25", 13, 1, {25, 0, 0, 1}, {25, 0, 0, 1}},
    {"LightToWhite at 249", 14, 1, {249, 249, 249, 2}, {255, 255, 255, 2}},
    {"LightToWhite at 248", 14, 1, {248, 255, 255, 2}, {248, 255, 255, 2}},
    {"LightToWhite with red at 248", 14, 1, {249, 249, 248, 2}, {249, 249, 248, 2}},
    {"BlackToWhite", 15, 1, {0, 0, 0, 3}, {255, 255, 255, 3}},
    {"BlackToWhite, not black", 15, 1, {0, 0, 1, 3}, {0, 0, 1, 3}},
    {"WhiteToBlack", 16, 1, {255, 255, 255, 4}, {0, 0, 0, 4}},
    {"WhiteToBlack, not white", 16, 1, {255, 254, 255, 4}, {255, 254, 255, 4}},
    {"NonWhiteToBlack, white", 17, 1, {255, 255, 255, 7}, {255, 255, 255, 7}},
    {"NonWhiteToBlack", 17, 1, {255, 255, 254, 7}, {0, 0, 0, 7}},
    {"NonBlackToWhite, black", 18, 1, {0, 0, 0, 7}, {0, 0, 0, 7}},
    {"NonBlackToWhite", 18, 1, {0, 1, 0, 7}, {255, 255, 255, 7}},
    {"TwoTone all 180", 19, 1, {180, 180, 180, 1}, {255, 255, 255, 1}},
    {"TwoTone all 179", 19, 1, {179, 179, 179, 1}, {0, 0, 0, 1}},
    {"TwoTone blue and red high", 19, 1, {200, 0, 180, 1}, {255, 255, 255, 1}},
    {"TwoTone blue high, red low", 19, 1, {200, 255, 0, 1}, {0, 0, 0, 1}},
    {"TwoTone blue low, green high", 19, 1, {0, 180, 0, 1}, {255, 255, 255, 1}},
    // a outside 0 to 255 reaches the bytes above: P is formed without masking.
    {"BlueUp -1 saturates every byte", 4, -1, {1, 2, 3, 4}, {255, 255, 255, 255}},
    {"RedUp 256 reaches the fourth byte", 0, 256, {1, 2, 3, 4}, {1, 2, 3, 5}},
    {"Brighten -1", 6, -1, {1, 2, 3, 4}, {255, 255, 255, 255}},
    {"AddWrap 257 adds 1 to all four bytes", 8, 257, {1, 2, 3, 4}, {2, 3, 4, 5}},
    {"Code 20 changes nothing", 20, 50, {1, 2, 3, 4}, {1, 2, 3, 4}},
    {"Code -1 changes nothing", -1, 50, {1, 2, 3, 4}, {1, 2, 3, 4}},
};

TEST_P(PaletteMember, EveryOperationOnChosenPixels) {
  for (const OneOp& row : operations) {
    Bound bound(2, 1, pixels_of({row.before, row.before}), kernels());
    // The amount is shifted into place for each channel and the copies are combined by OR. Amount
    // 257 becomes 0x101 | 0x10100 | 0x1010000 = 0x01010101, so AddWrap adds 1 to all four bytes;
    // summing the copies would add 2 to green and red. RedUp shifts 256 by 16 bits, which puts a 1
    // in the fourth byte and turns 4 into 5.
    bound.engine.ASM_PalEffects(effects::PaletteOp(row.op), row.amount);
    const auto work = bound.work();
    // Both pixels are checked, because a two-pixel operation could treat the halves of its eight
    // bytes differently. The TwoTone rows show the order of its comparisons: with blue at 180 or
    // more red decides, otherwise green does.
    for (int pixel = 0; pixel < 2; ++pixel) {
      EXPECT_EQ(describe(&work[4 * pixel]), describe(row.after.data()))
          << row.name << " (code " << row.op << ", Amount " << row.amount << "), pixel " << pixel + 1 << " from "
          << describe(row.before.data());
    }
  }
}

// With an odd pixel count the two-pixel operations never reach the last pixel (top
// right on the screen); the others change every pixel that qualifies. A single pixel
// is such a buffer too.
TEST_P(PaletteMember, OddPixelCountsLeaveTheLastPixelToTheOnePixelCodes) {
  // Grey 100 lies away from both ends, so an amount of 30 moves it visibly either way: up to 130,
  // down to 70, or to 155 when inverted.
  const Pixel grey{100, 100, 100, 100};
  for (const auto& [width, height] : {std::pair{3, 1}, std::pair{1, 1}, std::pair{3, 3}, std::pair{1, 5}}) {
    const int count = width * height;
    for (std::int32_t op = 0; op <= 19; ++op) {
      std::vector<std::uint8_t> picture;
      for (int i = 0; i < count; ++i) picture.insert(picture.end(), grey.begin(), grey.end());
      Bound bound(width, height, picture, kernels());
      bound.engine.ASM_PalEffects(effects::PaletteOp(op), 30);
      const auto work = bound.work();
      // The loop starts at 0, so this covers codes 0 to 9 and 11. Code 10, Noise, works pixel by
      // pixel and reaches the last one.
      const bool two_pixel = op <= 9 || op == 11;
      const std::uint8_t* last = &work[4 * (count - 1)];
      const bool last_changed = describe(last) != describe(grey.data());
      // Grey 100 stays as it is under codes 12 to 16; Noise moves it, 17 to 19 turn it
      // black or white.
      const bool changes_grey = op == 10 || op >= 17;
      EXPECT_EQ(last_changed, changes_grey)
          << width << " x " << height << " code " << op << ": last pixel " << describe(last);
      // With a single pixel the first is also the last, which these codes leave alone. From three
      // pixels on, the first must change, or the check above would also pass for an operation that
      // does nothing.
      if (two_pixel && count > 1) {
        EXPECT_NE(describe(&work[0]), describe(grey.data())) << width << " x " << height << " code " << op;
      }
    }
  }
}

// The generator's first six bytes from the seed of ASM_PalEffects, and what they make
// of a grey first pixel: 100 + r / 255 * 41 - 20, rounded.
TEST(NoiseGenerator, FirstBytesFromTheSeedOfPalEffects) {
  std::uint32_t seed = 0x40000000;
  std::vector<int> bytes;
  for (int i = 0; i < 6; ++i) {
    // A step multiplies by 71699, adds 700937 and shifts right by one, with the carry entering at
    // the top. From 0x40000000 the product keeps 3221225472 in 32 bits; adding 700937 and halving
    // gives 1610963204, whose low byte is the 4 expected first.
    seed = effects::next_noise_seed(seed);
    bytes.push_back(static_cast<int>(seed & 0xFF));
  }
  EXPECT_EQ(bytes, (std::vector<int>{4, 170, 83, 25, 242, 127}));
  // (2^32 - 71699 + 700937) / 2: the carry out of 32 bits becomes the top bit.
  EXPECT_EQ(effects::next_noise_seed(0xFFFFFFFF), 2147798267u);
  // From 0 only the added constant is left: 700937 / 2 with the odd bit dropped.
  EXPECT_EQ(effects::next_noise_seed(0), 350468u);
}

TEST_P(PaletteMember, NoiseOnGreyPixels) {
  const Pixel grey{100, 100, 100, 9};
  Bound bound(3, 1, pixels_of({grey, grey, grey}), kernels());
  bound.engine.ASM_PalEffects(effects::PaletteOp(10), 1);
  const auto work = bound.work();
  EXPECT_EQ(describe(&work[0]), "(81, 107, 93, 9)") << "80.64, 107.33, 93.35 rounded; the fourth byte kept";
  // Each pixel uses three bytes of the generator, for blue, green and red in turn, and none for
  // the fourth byte. The second pixel therefore starts at the fourth value, 25: 100 + 25 / 255 *
  // 41 - 20 = 84.02.
  EXPECT_EQ(work[4], 84) << "the second pixel's blue uses byte 25: 84.02";
}

// Amount 5: offsets from -100 to 101 over the bytes 4, 170, 83, 25, 242, 127, 187, 117,
// 92, each result clamped to 0 to 255 (v is 3.15, 134.0, 65.42; -77.29, 340.75, 128.11;
// 302.4, -7.78, 32.52).
TEST_P(PaletteMember, NoiseAtALargerAmountByteByByte) {
  Bound bound(3, 1, pixels_of({{100, 100, 100, 9}, {3, 250, 128, 200}, {255, 0, 60, 1}}), kernels());
  // The offset for a byte r is r / 255 * (40a + 1) - 20a. With amount 5 and r = 4 that is 3.15 -
  // 100 = -96.85, so a blue of 100 ends at 3.
  bound.engine.ASM_PalEffects(effects::PaletteOp(10), 5);
  EXPECT_EQ(bound.work(), pixels_of({{3, 134, 65, 9}, {0, 255, 128, 200}, {255, 0, 33, 1}}));
}

TEST_P(PaletteMember, NoiseClampsAndWrapsNothing) {
  const Pixel black{0, 0, 0, 0}, white{255, 255, 255, 255};
  // The spread is twenty times the amount, 655340 for 32767, far beyond a byte and beyond 16 bits.
  for (const std::int16_t amount : {std::int16_t{200}, std::int16_t{32767}, std::int16_t{-32768}}) {
    Bound bound(2, 2, pixels_of({black, white, black, white}), kernels());
    bound.engine.ASM_PalEffects(effects::PaletteOp(10), amount);
    const auto work = bound.work();
    for (int i = 0; i < 4; ++i) {
      // Black and white pixels put 0 and 255 in the fourth byte, so an overflow carried out of red
      // in either direction would show there.
      EXPECT_EQ(work[4 * i + 3], i % 2 ? 255 : 0) << "fourth byte of pixel " << i << ", Amount " << amount;
    }
  }
}

// Each member lays the same pattern over a picture every time, and the two differ.
TEST_P(PaletteMember, NoisePatternsRepeatAndDifferBetweenTheMembers) {
  const auto picture = random_picture(17, 9, 5);
  // Every call starts from a new engine and the same picture, so only the member's choice of seed
  // can make two results differ.
  const auto noisy = [&](bool incremental) {
    Bound bound(17, 9, picture, kernels());
    if (incremental) {
      // The shared generator lives outside the engine and keeps its state between calls. Drawing a
      // value first moves it on, so equal pictures prove that the member resets it.
      runtime::shared_random().next();  // whatever came before is reset
      bound.engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 3);
    } else {
      bound.engine.ASM_PalEffects(effects::PaletteOp(10), 3);
    }
    return bound.work();
  };
  EXPECT_EQ(noisy(false), noisy(false));
  EXPECT_EQ(noisy(true), noisy(true));
  EXPECT_NE(noisy(true), noisy(false));
}

// The seed ASM_IncrementalPalEffects gives Noise is the float 255 * r of the reset
// generator, and the generator is left there: advanced by one value for Noise only.
TEST_P(PaletteMember, IncrementalNoiseSeedAndTheSharedGenerator) {
  runtime::Random reference;
  // These two calls repeat the reset the member makes. The state is saved before a value is drawn,
  // because the last check needs the reset state and the one before it the state one value later.
  reference.restart(-1.0f);
  reference.reseed(1);
  const std::uint32_t reset_state = reference.state();
  // The product must be narrowed to float before its bits are taken: the 32 bits of that float are
  // the seed, not its numeric value.
  const float r255 = static_cast<float>(255 * reference.next());
  const std::uint32_t seed = std::bit_cast<std::uint32_t>(r255);
  // If the two seeds were equal, the members' patterns could not be told apart.
  EXPECT_NE(seed, 0x40000000u);

  const auto picture = random_picture(8, 5, 6);
  Bound incremental(8, 5, picture, kernels());
  incremental.engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 2);
  // Equal states show that exactly one value was drawn after the reset.
  EXPECT_EQ(runtime::shared_random().state(), reference.state());

  Bound seeded(8, 5, picture, kernels());
  // Passing the computed seed explicitly must give the same picture as leaving it out, which ties
  // the default to the formula above.
  seeded.engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 2, seed);
  EXPECT_EQ(seeded.work(), incremental.work()) << "seed " << std::hex << seed;

  Bound other(8, 5, picture, kernels());
  other.engine.ASM_IncrementalPalEffects(effects::PaletteOp(6), 2);
  EXPECT_EQ(runtime::shared_random().state(), reset_state) << "no value drawn for other codes";
}

TEST_P(PaletteMember, StepsOfBothMembers) {
  const auto picture = random_picture(5, 3, 7);
  for (const bool incremental : {false, true}) {
    // A two-pixel code, a one-pixel code and two numbers that are no code, since the steps around
    // the operation must be the same for all of them.
    for (const std::int32_t op : {6, 12, 20, -1}) {
      Bound bound(5, 3, picture, kernels());
      bound.engine.ASM_PalEffects(effects::PaletteOp(7), 40);  // the work buffer now differs from the undo buffer
      // Saved between the two calls: it is the state the second call must place in the undo buffer
      // before changing anything.
      const auto before = bound.work();
      const auto draws = bound.box.draws.size();
      if (incremental) {
        bound.engine.ASM_IncrementalPalEffects(effects::PaletteOp(op), -3);
      } else {
        bound.engine.ASM_PalEffects(effects::PaletteOp(op), -3, 0x123456);
      }
      const std::string what = std::string(incremental ? "incremental" : "pal") + " code " + std::to_string(op);
      EXPECT_EQ(bound.buffer(BufferIndex::UndoBuffer), before) << what << ": undo copy first";
      // Stops the test on a wrong count, since the next line reads the last recorded draw.
      ASSERT_EQ(bound.box.draws.size(), draws + 1) << what;
      EXPECT_EQ(bound.box.draws.back(), bound.work()) << what << ": the work buffer drawn";
      EXPECT_EQ(bound.buffer(BufferIndex::InitialBuffer), picture) << what;
      EXPECT_EQ(bound.engine.params().EffectAmount, -3) << what;
      EXPECT_EQ(bound.engine.params().EffectOp, op) << what;
      // The incremental member is given no colour and falls back to the box's background, while
      // the other stores the one it was passed.
      EXPECT_EQ(bound.engine.params().EffectColor, incremental ? bound.box.background : 0x123456u) << what;
      // An unknown code still copies, draws and records its parameters; only the pixels stay as
      // they were.
      if (op == 20 || op == -1) {
        EXPECT_EQ(bound.work(), before) << what;
      }
    }
  }
  Bound background(2, 2, random_picture(2, 2, 8), kernels());
  background.engine.ASM_PalEffects(effects::PaletteOp(11), 1, -5);
  EXPECT_EQ(background.engine.params().EffectColor, background.box.background) << "negative colorX";
}

TEST_P(PaletteMember, WithoutAutoDrawNothingIsCopiedOrDrawn) {
  const auto picture = random_picture(4, 4, 9);
  Bound bound(4, 4, picture, kernels());
  bound.engine.AutoDraw(false);
  const auto undo = bound.buffer(BufferIndex::UndoBuffer);
  const auto draws = bound.box.draws.size();
  bound.engine.ASM_PalEffects(effects::PaletteOp(11));
  bound.engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 5);
  EXPECT_EQ(bound.buffer(BufferIndex::UndoBuffer), undo);
  EXPECT_EQ(bound.box.draws.size(), draws);
  // The operations themselves still run: switching AutoDraw off drops only the undo copy and the
  // drawing.
  EXPECT_NE(bound.work(), picture);
}

TEST_P(PaletteMember, WithNoBoxOnlyTheGuardSpeaks) {
  FakeProgram program;
  PictureEngine engine(program, kernels());
  engine.ASM_PalEffects(effects::PaletteOp(6), 10);
  engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 10);
  // One message for each of the two calls: the guard speaks every time, not just the first.
  ASSERT_EQ(program.messages.size(), 2u);
  for (const Message& message : program.messages) {
    EXPECT_EQ(message, (Message{"You must assign a picturebox to the class first!", "clsASM",
                                effects::MessageStyle::Information}));
  }
  // Code 6 was passed but 0 is still stored, so the guard returns before any parameter is written.
  EXPECT_EQ(engine.params().EffectOp, 0);
}

TEST_P(PaletteMember, CallsAccumulate) {
  const auto picture = random_picture(7, 5, 10);
  Bound twice(7, 5, picture, kernels()), once(7, 5, picture, kernels());
  twice.engine.ASM_PalEffects(effects::PaletteOp(6), 10);
  twice.engine.ASM_PalEffects(effects::PaletteOp(6), 10);
  once.engine.ASM_PalEffects(effects::PaletteOp(6), 20);
  // Saturation does not spoil this: 250 goes to 255 and stays there, and 250 + 20 also ends at
  // 255. The 35th pixel is untouched in both pictures.
  EXPECT_EQ(twice.work(), once.work()) << "Brighten 10 twice is Brighten 20";

  Bound inverted(7, 5, picture, kernels());
  inverted.engine.ASM_PalEffects(effects::PaletteOp(11));
  EXPECT_NE(inverted.work(), picture);
  inverted.engine.ASM_PalEffects(effects::PaletteOp(11));
  // The picture has 35 pixels, so the last is never inverted and matches without being restored.
  EXPECT_EQ(inverted.work(), picture) << "Invert twice restores every byte, fourth bytes included";
}

TEST_P(PaletteMember, EmptyPictureLeavesEverythingAlone) {
  // Either side being 0 leaves no pixels. Every code, Noise included, must then cope with a count
  // of 0, and no message appears because a box is bound.
  for (const auto& [width, height] : {std::pair{0, 4}, std::pair{4, 0}}) {
    for (std::int32_t op = 0; op <= 19; ++op) {
      Bound bound(width, height, {}, kernels());
      bound.engine.ASM_PalEffects(effects::PaletteOp(op), 5);
      bound.engine.ASM_IncrementalPalEffects(effects::PaletteOp(op), 5);
      EXPECT_EQ(bound.engine.store().buffer_bytes(), 0u);
      EXPECT_TRUE(bound.program.messages.empty());
    }
  }
}

}  // namespace
}  // namespace effects_test
