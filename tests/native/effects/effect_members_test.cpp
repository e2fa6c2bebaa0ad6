// What every effect member of the class does around its routine: the guard, the undo
// copy and the drawing with AutoDraw on and off, and the record it leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/native/effects/bound_engine.h"

namespace effects_test {
namespace {

// The name labels a failure; the call runs one member with fixed arguments on the engine a test
// has prepared.
struct Member {
  const char* name;
  std::function<void(effects::PictureEngine&)> call;
};

// The first three tests loop over these rows, so a row added here gets the guard, undo and drawing
// checks together. The rows with op codes 6 and 10 leave trailing arguments to their defaults.
const Member members[] = {
    {"ASM_PixelEffects", [](effects::PictureEngine& e) { e.ASM_PixelEffects(effects::PixelOp(1), 1, 0x00102030); }},
    {"ASM_PixelEffects, OpCode 6", [](effects::PictureEngine& e) { e.ASM_PixelEffects(effects::PixelOp(6)); }},
    {"ASM_ColorXEffects", [](effects::PictureEngine& e) { e.ASM_ColorXEffects(effects::ColourKeyOp(3), 0x00102030, 2); }},
    {"ASM_ColorXEffects, OpCode 10", [](effects::PictureEngine& e) { e.ASM_ColorXEffects(effects::ColourKeyOp(10), 0x00102030); }},
    {"ASM_Magnify", [](effects::PictureEngine& e) { e.ASM_Magnify(1.5f, 2.0, 3.0, true, 0x00102030); }},
};

TEST(EffectMembers, WithNoBoxBoundOnlyTheGuardSpeaks) {
  for (const Member& member : members) {
    FakeProgram program;
    effects::PictureEngine engine(program);
    member.call(engine);
    // Comparing whole vectors also pins the count: a second message fails as surely as a wrong
    // title or style.
    EXPECT_EQ(program.messages, (std::vector<Message>{{"You must assign a picturebox to the class first!", "clsASM",
                                                       effects::MessageStyle::Information}}))
        << member.name;
    EXPECT_FALSE(engine.bound());
  }
}

TEST(EffectMembers, WithAutoDrawTheyKeepAnUndoCopyAndDrawTheWorkBuffer) {
  for (const Member& member : members) {
    Bound bound(9, 8);
    bound.engine.ASM_PixelEffects(effects::PixelOp(0), 8);  // the work buffer now differs from the undo buffer
    const auto before = bound.work_copy();
    const auto draws = bound.box.draws.size();
    member.call(bound.engine);
    // The copy has to be made before the routine writes, or the undo buffer would hold the changed
    // pixels.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), bound.undo().begin())) << member.name;
    ASSERT_EQ(bound.box.draws.size(), draws + 1) << member.name;
    // The box keeps the bytes as they were when drawn, so a draw made ahead of the routine would
    // hold the older pixels.
    EXPECT_EQ(bound.box.draws.back(), bound.work_copy()) << member.name;
    EXPECT_TRUE(bound.program.messages.empty()) << member.name;
  }
}

TEST(EffectMembers, WithoutAutoDrawTheyNeitherCopyNorDraw) {
  for (const Member& member : members) {
    Bound bound(9, 8);
    bound.engine.AutoDraw(false);
    // Taken ahead of the first effect, so the comparison below covers both calls.
    const std::vector<std::uint8_t> undo(bound.undo().begin(), bound.undo().end());
    bound.engine.ASM_PixelEffects(effects::PixelOp(0), 8);
    const auto draws = bound.box.draws.size();
    member.call(bound.engine);
    EXPECT_TRUE(std::equal(undo.begin(), undo.end(), bound.undo().begin())) << member.name;
    EXPECT_EQ(bound.box.draws.size(), draws) << member.name;
  }
}

// The calls share one engine and their order matters: the amount 3 expected after magnify comes
// from the colour-key call, while op code 1 differs from the 2 and 4 passed earlier, so it cannot
// be left over.
TEST(EffectMembers, TheRecordHoldsTheLastCall) {
  Bound bound(9, 8);
  bound.engine.ASM_PixelEffects(effects::PixelOp(2), -7, -1);
  EXPECT_EQ(bound.engine.params().EffectAmount, -7);
  EXPECT_EQ(bound.engine.params().EffectColor, bound.box.background) << "a negative colour is the background";
  EXPECT_EQ(bound.engine.params().EffectOp, 2);
  bound.engine.ASM_ColorXEffects(effects::ColourKeyOp(4), -1, 3);
  // -1 as 32 unsigned bits is 0xFFFFFFFF; the pixel member above replaced the same -1 with the
  // background.
  EXPECT_EQ(bound.engine.params().EffectColor, 0xFFFFFFFFu) << "the colour-key member takes colorX as it is";
  bound.engine.ASM_Magnify(2.0f, std::nullopt, std::nullopt, true, 0x00ABCDEF);
  EXPECT_EQ(bound.engine.params().EffectAmount, 3) << "magnify leaves the amount";
  EXPECT_EQ(bound.engine.params().EffectColor, 0x00ABCDEFu);
  EXPECT_EQ(bound.engine.params().EffectOp, 1);
}

}  // namespace
}  // namespace effects_test
