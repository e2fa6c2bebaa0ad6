/*
 * Implements the engine's two host interfaces on plain public fields, so a test sets fields to
 * steer the answers, runs the engine and then reads the lists. Nothing here clears those lists, so
 * a test that wants the effect of one call compares sizes before and after it.
 */
#pragma once
// In-memory stand-ins for a picture box and the program around the engine: they record
// every draw and message, so tests can check what the engine showed and said.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "effects/portable/engine/picture_box_host.h"

namespace effects_test {

struct Message {
  std::string text;
  std::string title;
  effects::MessageStyle style;
  bool operator==(const Message&) const = default;
};

class FakeProgram : public effects::ProgramHost {
 public:
  void show_message(std::string_view text, std::string_view title, effects::MessageStyle style) override {
    messages.push_back({std::string(text), std::string(title), style});
  }
  void end_program() override { ++end_requests; }
  // The pointer is not owned, so what it points to must outlive its use by the engine.
  effects::SpeckleRandom& speckle_places() override { return places ? *places : ProgramHost::speckle_places(); }

  std::vector<Message> messages;
  int end_requests = 0;
  effects::SpeckleRandom* places = nullptr;  // the default's when null
};

class FakeBox : public effects::PictureBoxHost {
 public:
  FakeBox(int width, int height, std::vector<std::uint8_t> picture)
      : size{width, height}, picture(std::move(picture)) {}

  effects::PixelSize pixel_size() const override { return size; }
  int bits_per_pixel() const override { return depth; }
  std::uint32_t background_colour() const override { return background; }
  // A buffer of any other length than the picture is refused and left untouched, the same answer
  // as with read_succeeds off.
  bool read_picture(std::span<std::uint8_t> buffer) override {
    if (!read_succeeds || buffer.size() != picture.size()) return false;
    std::copy(picture.begin(), picture.end(), buffer.begin());
    return true;
  }
  // The span is only a view, so its bytes are copied to survive later changes. A draw is recorded
  // even when it reports failure, and equal indexes in both lists belong to the same draw.
  bool draw(std::span<const std::uint8_t> buffer, effects::PixelSize drawn_size) override {
    draws.emplace_back(buffer.begin(), buffer.end());
    drawn_sizes.push_back(drawn_size);
    return draw_succeeds;
  }

  effects::PixelSize size;
  std::vector<std::uint8_t> picture;
  int depth = 32;
  std::uint32_t background = 0x00C0D0E0;
  bool read_succeeds = true;
  bool draw_succeeds = true;
  std::vector<std::vector<std::uint8_t>> draws;
  std::vector<effects::PixelSize> drawn_sizes;
};

}  // namespace effects_test
