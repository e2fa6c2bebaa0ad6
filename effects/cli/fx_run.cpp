/*
 * Carries out a parsed command: reads the BMP, runs the member on an engine bound to an in-memory
 * box, and writes the work buffer back out. The engine reports trouble through messages, which
 * MessageRecorder keeps and run_member turns into an EngineError. run_fx turns exceptions into
 * exit statuses, and the output is written last, so a failed member leaves it alone.
 */
#include "effects/cli/fx_run.h"

#include <algorithm>
#include <exception>
#include <string>

#include "effects/cli/file_io.h"
#include "effects/cli/fx_help.h"
#include "effects/portable/engine/picture_engine.h"
#include "runtime/portable/bitmap/bmp_encode.h"

namespace fx_cli {

namespace {

// The picture box of the command line: it holds the input picture and draws nowhere.
class MemoryBox : public effects::PictureBoxHost {
 public:
  // Keeps a reference to the picture, which must therefore outlive the box.
  MemoryBox(const bitmap::Picture& picture, std::uint32_t background) : picture_(picture), background_(background) {}

  effects::PixelSize pixel_size() const override { return {picture_.width, picture_.height}; }
  int bits_per_pixel() const override { return 32; }
  std::uint32_t background_colour() const override { return background_; }
  bool read_picture(std::span<std::uint8_t> buffer) override {
    // The sizes must match exactly; otherwise nothing is copied and the caller is told of the
    // failure.
    if (buffer.size() != picture_.pixels.size()) return false;
    std::copy(picture_.pixels.begin(), picture_.pixels.end(), buffer.begin());
    return true;
  }
  // Reports success without drawing, as there is no screen to fail on.
  bool draw(std::span<const std::uint8_t>, effects::PixelSize) override { return true; }

 private:
  const bitmap::Picture& picture_;
  std::uint32_t background_;
};

// Keeps the first message the engine shows; every message of the engine means failure.
class MessageRecorder : public effects::ProgramHost {
 public:
  void show_message(std::string_view text, std::string_view, effects::MessageStyle) override {
    if (first_.empty()) first_ = text;
  }
  // Does nothing, so control comes back to run_member, which can still raise the recorded message.
  void end_program() override {}
  void throw_if_any() const {
    if (!first_.empty()) throw EngineError(first_);
  }

 private:
  std::string first_;
};

}  // namespace

bitmap::Picture run_member(const bitmap::Picture& picture, const MemberCall& call, std::uint32_t back_colour) {
  // The box and the recorder are declared before the engine that uses them, so they are destroyed
  // after it.
  MemoryBox box(picture, back_colour);
  MessageRecorder messages;
  effects::PictureEngine engine(messages);
  engine.bind(box);
  // Checked before the call as well, so that a member never runs on a picture whose binding
  // reported an error.
  messages.throw_if_any();
  call(engine);
  messages.throw_if_any();
  const auto work = engine.store().buffer(effects::BufferIndex::WorkBuffer);
  // Copies the pixels out while the engine still exists.
  return {picture.width, picture.height, {work.begin(), work.end()}};
}

int run_fx(std::span<const std::string_view> words, std::ostream& out, std::ostream& err) {
  FxCommand command;
  try {
    command = parse_fx_command(words);
  } catch (const UsageError& error) {
    err << "vortelo-fx: " << error.what() << '\n';
    return fx_bad_command_line;
  }
  if (command.help) {
    out << fx_help_text();
    return fx_ok;
  }
  try {
    const bitmap::Picture input = read_bmp_file(command.input);
    const bitmap::Picture output = run_member(input, command.call, command.back_colour);
    // The picture is fully encoded before the write starts, so an encoding error cannot touch the
    // output file.
    write_file_replacing(command.output, bitmap::encode_bmp(output, bitmap::BmpDepth::bits32));
  } catch (const std::overflow_error& error) {
    err << "vortelo-fx: " << command.member->member.command << ": overflow: " << error.what() << '\n';
    return fx_member_overflow;
  } catch (const std::exception& error) {
    err << "vortelo-fx: " << error.what() << '\n';
    return fx_bad_input;
  }
  return fx_ok;
}

}  // namespace fx_cli
