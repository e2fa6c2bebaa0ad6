// Binding, drawing, undo and reset, the guard and the messages of the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "effects/portable/engine/picture_engine.h"
#include "tests/native/effects/fake_picture_box.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::BufferIndex;
using effects::MessageStyle;
using effects::PictureEngine;

// Returns a copy rather than a view, so a test can keep a buffer's state from before a later
// engine call and compare it whole with ==.
std::vector<std::uint8_t> contents(const PictureEngine& engine, BufferIndex k) {
  const auto buffer = engine.store().buffer(k);
  return {buffer.begin(), buffer.end()};
}

// Message, title and style are compared together, so a change to any one of them fails the guard
// test.
const Message guard_message{"You must assign a picturebox to the class first!", "clsASM", MessageStyle::Information};

TEST(Binding, ReadsThePictureIntoAllThreeBuffersAndShowsTheUndoBuffer) {
  FakeProgram program;
  FakeBox box(100, 92, random_picture(100, 92, 7));
  PictureEngine engine(program);
  engine.bind(box);

  EXPECT_TRUE(engine.bound());
  EXPECT_TRUE(program.messages.empty());
  // This is the size of one buffer, not of the three together: 100 pixels of 4 bytes make a
  // 400-byte row without padding, and 92 rows make 36,800 bytes.
  EXPECT_EQ(engine.store().buffer_bytes(), 100u * 4 * 92);
  for (const auto k : {BufferIndex::InitialBuffer, BufferIndex::WorkBuffer, BufferIndex::UndoBuffer}) {
    EXPECT_EQ(contents(engine, k), box.picture) << "buffer " << static_cast<int>(k);
  }
  const auto& params = engine.params();
  EXPECT_EQ(params.PicWidth, 100);
  EXPECT_EQ(params.PicHeight, 92);
  // PixelBase lies exactly one buffer, 36,800 bytes, before the work buffer, so an address counted
  // from it has to add a whole buffer to reach the first work pixel.
  EXPECT_EQ(params.PixelBase + 4 * 100 * 92, engine.store().buffer(BufferIndex::WorkBuffer).data());
  // Binding draws exactly once. The check is an ASSERT because the lines below index the first
  // entry, which would be undefined on an empty list.
  ASSERT_EQ(box.draws.size(), 1u);
  EXPECT_EQ(box.draws[0], box.picture);
  EXPECT_EQ(box.drawn_sizes[0].width, 100);
  EXPECT_EQ(box.drawn_sizes[0].height, 92);
}

TEST(Binding, AcceptsOnly16And32BitSurfaces) {
  struct Case {
    int depth;
    bool accepted;
  };
  for (const auto [depth, accepted] : {Case{16, true}, Case{32, true}, Case{24, false}, Case{8, false}}) {
    FakeProgram program;
    // A box with the default depth is bound first, so that a refused second box has an earlier
    // store and picture to leave in place.
    FakeBox first(4, 3, random_picture(4, 3, 1));
    FakeBox second(6, 5, random_picture(6, 5, 2));
    second.depth = depth;
    PictureEngine engine(program);
    engine.bind(first);
    engine.bind(second);

    // A refused box also ends the earlier binding: the engine is unbound afterwards although its
    // first bind was accepted.
    EXPECT_EQ(engine.bound(), accepted) << "depth " << depth;
    EXPECT_EQ(engine.PixelWidth(), 6) << "the size is taken before the depth is checked";
    if (accepted) {
      EXPECT_TRUE(program.messages.empty());
      EXPECT_EQ(contents(engine, BufferIndex::WorkBuffer), second.picture);
    } else {
      EXPECT_EQ(program.messages, (std::vector<Message>{{"Not 16 or 24-bit color setting", "clsASM", MessageStyle::Error}}));
      EXPECT_EQ(contents(engine, BufferIndex::WorkBuffer), first.picture) << "the store is left as it was";
      // After a refusal the engine's two widths disagree: PixelWidth already gives 6 from the new
      // box, while the parameters still describe the 4-pixel-wide store. Code that walks the
      // buffers must therefore go by the parameters.
      EXPECT_EQ(engine.params().PicWidth, 4);
    }
  }
}

TEST(Binding, AnUnreadablePictureLeavesZerosAndStaysBound) {
  FakeProgram program;
  FakeBox box(5, 4, random_picture(5, 4, 3));
  // The read reports failure, but the size and depth are still valid, so the engine shows an error
  // and keeps the binding instead of refusing the box.
  box.read_succeeds = false;
  PictureEngine engine(program);
  engine.bind(box);
  EXPECT_TRUE(engine.bound());
  EXPECT_EQ(program.messages, (std::vector<Message>{{"Error in function GETDIBS", "clsASM", MessageStyle::Error}}));
  EXPECT_EQ(contents(engine, BufferIndex::UndoBuffer), std::vector<std::uint8_t>(5 * 4 * 4, 0));
}

class ThrowingBox : public FakeBox {
 public:
  ThrowingBox() : FakeBox(3, 3, {}) {}
  // Throws at the point where bind asks for the size, which stands for a host control that fails
  // during the call.
  effects::PixelSize pixel_size() const override { throw std::runtime_error("box gone"); }
};

TEST(Binding, AHostFailureTakesTheFailureExit) {
  FakeProgram program;
  ThrowingBox box;
  PictureEngine engine(program);
  // The exception must be caught inside bind and turned into a message. If it escaped, the test
  // would fail here.
  engine.bind(box);
  EXPECT_FALSE(engine.bound());
  EXPECT_EQ(program.messages, (std::vector<Message>{{"Couldn't assign picturebox", "clsASM", MessageStyle::Error}}));
}

TEST(Binding, AgainWithAnotherSizeReplacesTheStore) {
  FakeProgram program;
  FakeBox small(3, 2, random_picture(3, 2, 4));
  FakeBox large(9, 8, random_picture(9, 8, 5));
  PictureEngine engine(program);
  engine.bind(small);
  // Turning the small picture first takes the engine past its freshly bound state, so anything
  // carried over into the new store would show in the comparison.
  engine.ASM_Rotate(45);
  engine.bind(large);
  for (const auto k : {BufferIndex::InitialBuffer, BufferIndex::WorkBuffer, BufferIndex::UndoBuffer}) {
    EXPECT_EQ(contents(engine, k), large.picture) << "buffer " << static_cast<int>(k);
  }
}

// A box that can read only the first rows of its picture, as a surface smaller than the box does.
class PartReadingBox : public FakeBox {
 public:
  using FakeBox::FakeBox;
  // The half read still reports success and leaves the rest of the buffer as the caller handed it
  // over. For a 7 x 6 picture of 168 bytes it writes 84, the first three rows, so stale bytes in
  // the other three would stay visible.
  bool read_picture(std::span<std::uint8_t> buffer) override {
    if (!reads_half || !read_succeeds) return FakeBox::read_picture(buffer);
    std::copy(picture.begin(), picture.begin() + std::ptrdiff_t(picture.size() / 2), buffer.begin());
    return true;
  }
  // Off by default, so the box reads like a plain FakeBox until a test sets it.
  bool reads_half = false;
};

// Binding a box of the store's size again keeps the store; what it holds afterwards must be
// what a new store would hold, never a byte of the picture bound before.
TEST(Binding, AgainWithTheSameSizeHoldsWhatANewStoreWould) {
  struct Case {
    const char* name;
    bool readable;
    bool reads_half;
  };
  for (const auto& [name, readable, reads_half] :
       {Case{"readable", true, false}, Case{"unreadable", false, false}, Case{"half read", true, true}}) {
    PartReadingBox second(7, 6, random_picture(7, 6, 9));
    second.read_succeeds = readable;
    second.reads_half = reads_half;

    FakeProgram program;
    // Same size but another random picture, so bytes left over from this box can be told from
    // those of the second.
    FakeBox first(7, 6, random_picture(7, 6, 8));
    PictureEngine engine(program);
    engine.bind(first);
    engine.ASM_Rotate(30);
    engine.bind(second);

    FakeProgram fresh_program;
    PictureEngine fresh(fresh_program);
    // A new engine bound to the same box supplies the expected bytes, so the test needs no
    // separate rule for what an unreadable or half-read picture leaves behind.
    fresh.bind(second);
    for (const auto k : {BufferIndex::InitialBuffer, BufferIndex::WorkBuffer, BufferIndex::UndoBuffer}) {
      EXPECT_EQ(contents(engine, k), contents(fresh, k)) << name << ", buffer " << static_cast<int>(k);
    }
    // This also requires the first bind and the turn to stay silent, since the fresh engine has
    // only the messages of its single bind.
    EXPECT_EQ(program.messages, fresh_program.messages) << name;
  }
}

TEST(Drawing, AFailedDrawReleasesTheStoreAndEndsTheProgram) {
  FakeProgram program;
  FakeBox box(4, 4, random_picture(4, 4, 6));
  PictureEngine engine(program);
  engine.bind(box);
  // Set only after binding, because bind draws too and would otherwise fail before the turn is
  // tried.
  box.draw_succeeds = false;
  engine.ASM_Rotate(10);
  EXPECT_EQ(program.messages, (std::vector<Message>{{"Blit Error", "clsASM", MessageStyle::Error}}));
  // The engine asks the program object to end instead of ending the process itself, which is what
  // lets the test go on and look at the released store.
  EXPECT_EQ(program.end_requests, 1);
  EXPECT_EQ(engine.store().buffer_bytes(), 0u);
  EXPECT_FALSE(engine.bound());
}

TEST(Guard, EveryMemberOfAnUnboundEngineOnlyShowsTheMessage) {
  FakeProgram program;
  PictureEngine engine(program);
  engine.ASM_Rotate(45);
  engine.UndoLast();
  engine.ResetPic();
  engine.UndoLastDontDraw();
  // One message for each of the four calls above, so none of them may stay silent or report twice.
  EXPECT_EQ(program.messages, std::vector<Message>(4, guard_message));
  // Setting AutoDraw is guarded differently: it throws for either value instead of returning after
  // a message.
  EXPECT_THROW(engine.AutoDraw(true), effects::NoBoxBound);
  EXPECT_THROW(engine.AutoDraw(false), effects::NoBoxBound);
}

TEST(AutoDraw, OffCopiesTheWorkBufferAndOnDrawsIt) {
  FakeProgram program;
  FakeBox box(8, 6, random_picture(8, 6, 8));
  PictureEngine engine(program);
  engine.bind(box);
  engine.ASM_Rotate(30);
  const auto turned = contents(engine, BufferIndex::WorkBuffer);
  // Counted after the turn, so the checks below depend only on what switching AutoDraw does.
  const auto draws = box.draws.size();

  // Switching off makes the current work picture the new undo state without showing it. Later
  // effects then start from the turned picture.
  engine.AutoDraw(false);
  EXPECT_FALSE(engine.AutoDraw());
  EXPECT_EQ(contents(engine, BufferIndex::UndoBuffer), turned);
  EXPECT_EQ(box.draws.size(), draws);

  engine.AutoDraw(true);
  EXPECT_EQ(box.draws.size(), draws + 1);
  EXPECT_EQ(box.draws.back(), turned);
}

TEST(Undo, ResetShowsTheBoundPictureAndUndoDontDrawDrawsNothing) {
  FakeProgram program;
  FakeBox box(10, 7, random_picture(10, 7, 9));
  PictureEngine engine(program);
  engine.bind(box);
  // Two turns, so that going back a single step would not be enough to reach the bound picture.
  engine.ASM_Rotate(20, true, false);
  engine.ASM_Rotate(20, true, false);

  engine.ResetPic();
  EXPECT_EQ(box.draws.back(), box.picture);
  EXPECT_EQ(contents(engine, BufferIndex::WorkBuffer), box.picture);
  // The reset must bring the undo buffer back as well. If it still held a turned picture, this
  // call would draw that one.
  engine.UndoLast();
  EXPECT_EQ(box.draws.back(), box.picture) << "after a reset UndoLast changes nothing visible";

  engine.ASM_Rotate(20, false, false);
  // Taken after the turn, which may draw, so that only a draw by UndoLastDontDraw could change the
  // count.
  const auto draws = box.draws.size();
  engine.UndoLastDontDraw();
  EXPECT_EQ(contents(engine, BufferIndex::WorkBuffer), box.picture);
  EXPECT_EQ(box.draws.size(), draws);
  EXPECT_TRUE(program.messages.empty());
}

}  // namespace
}  // namespace effects_test
