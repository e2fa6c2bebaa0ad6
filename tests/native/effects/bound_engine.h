#pragma once
// Fixtures of the effects tests: an engine bound to an in-memory box, and a bare pixel
// store for calling routines directly, with guard bytes around it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects/portable/engine/effect_params.h"
#include "effects/portable/engine/picture_engine.h"
#include "tests/native/effects/fake_picture_box.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {

// A box bound to an engine whose routines use the kernels up to `kernels`.
struct Bound {
  Bound(int width, int height, std::uint32_t seed = 1) : Bound(width, height, effects::fastest_instruction_set, seed) {}
  Bound(int width, int height, effects::InstructionSet kernels, std::uint32_t seed = 1)
      : Bound(width, height, random_picture(width, height, seed), kernels) {}
  Bound(int width, int height, std::vector<std::uint8_t> picture,
        effects::InstructionSet kernels = effects::fastest_instruction_set)
      : box(width, height, std::move(picture)), engine(program, kernels) {
    engine.bind(box);
  }
  std::span<const std::uint8_t> work() const { return engine.store().buffer(effects::BufferIndex::WorkBuffer); }
  std::span<const std::uint8_t> undo() const { return engine.store().buffer(effects::BufferIndex::UndoBuffer); }
  std::vector<std::uint8_t> work_copy() const { return {work().begin(), work().end()}; }

  FakeProgram program;
  FakeBox box;
  effects::PictureEngine engine;
};

// Three buffers of width x height pixels in one block, as a bound engine holds them,
// with guard bytes before and after that no routine may touch.
class GuardedStore {
 public:
  static constexpr std::size_t guard_bytes = 256;
  static constexpr std::uint8_t guard_value = 0xC3;

  GuardedStore(int width, int height, std::uint32_t seed)
      : width_(width), height_(height), bytes_(3 * buffer_bytes() + 2 * guard_bytes, guard_value) {
    const auto picture = random_picture(width, 3 * height, seed);
    std::copy(picture.begin(), picture.end(), bytes_.begin() + guard_bytes);
    params.PicWidth = width;
    params.PicHeight = height;
    params.PixelBase = bytes_.data() + guard_bytes;
  }

  std::size_t buffer_bytes() const { return std::size_t{4} * width_ * height_; }

  // k = 1 initial, 2 work, 3 undo.
  std::span<std::uint8_t> buffer(int k) { return {params.PixelBase + (k - 1) * buffer_bytes(), buffer_bytes()}; }
  std::vector<std::uint8_t> copy(int k) {
    const auto b = buffer(k);
    return {b.begin(), b.end()};
  }
  void fill(int k, std::uint8_t value) { std::ranges::fill(buffer(k), value); }

  bool guards_intact() const {
    const auto intact = [](auto first, auto last) { return std::all_of(first, last, [](std::uint8_t b) { return b == guard_value; }); };
    return intact(bytes_.begin(), bytes_.begin() + guard_bytes) && intact(bytes_.end() - guard_bytes, bytes_.end());
  }

  effects::EffectParams params;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

// Runs `routine()` on `store` and expects it to leave the guards, the initial buffer and
// the undo buffer as they were; a failure names the size, op code and amount.
template <class Routine>
void expect_only_work_buffer_written(GuardedStore& store, Routine routine) {
  const auto initial = store.copy(1);
  const auto undo = store.copy(3);
  routine();
  const effects::EffectParams& p = store.params;
  const std::string what = std::to_string(p.PicWidth) + " x " + std::to_string(p.PicHeight) + ", op " +
                           std::to_string(p.EffectOp) + ", amount " + std::to_string(p.EffectAmount);
  EXPECT_TRUE(store.guards_intact()) << what;
  EXPECT_EQ(store.copy(1), initial) << what;
  EXPECT_EQ(store.copy(3), undo) << what;
}

}  // namespace effects_test
