#include "effects/cli/fx_run.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

#include "effects/cli/file_io.h"
#include "effects/portable/picture_engine.h"

namespace fx_cli {

namespace {

// The picture box of the command line: it holds the input picture, draws nowhere and
// has a black background.
class MemoryBox : public effects::PictureBoxHost {
 public:
  explicit MemoryBox(const effects::Picture& picture) : picture_(picture) {}

  effects::PixelSize pixel_size() const override { return {picture_.width, picture_.height}; }
  int bits_per_pixel() const override { return 32; }
  std::uint32_t background_colour() const override { return 0; }
  bool read_picture(std::span<std::uint8_t> buffer) override {
    if (buffer.size() != picture_.pixels.size()) return false;
    std::copy(picture_.pixels.begin(), picture_.pixels.end(), buffer.begin());
    return true;
  }
  bool draw(std::span<const std::uint8_t>, effects::PixelSize) override { return true; }

 private:
  const effects::Picture& picture_;
};

// Keeps the first message the engine shows; every message of the engine means failure.
class MessageRecorder : public effects::ProgramHost {
 public:
  void show_message(std::string_view text, std::string_view, effects::MessageStyle) override {
    if (first_.empty()) first_ = text;
  }
  void end_program() override {}
  void throw_if_any() const {
    if (!first_.empty()) throw EngineError(first_);
  }

 private:
  std::string first_;
};

}  // namespace

effects::Picture rotate_picture(const effects::Picture& picture, const RotateArguments& arguments) {
  MemoryBox box(picture);
  MessageRecorder messages;
  effects::PictureEngine engine(messages);
  engine.bind(box);
  messages.throw_if_any();
  try {
    engine.ASM_Rotate(arguments.angle, arguments.anti_alias, arguments.from_initial, arguments.colour,
                      arguments.centre_x, arguments.centre_y);
  } catch (const std::overflow_error&) {
    throw EngineError("angle overflow: Angle + 360 must not exceed 32767");
  }
  messages.throw_if_any();
  const auto work = engine.store().buffer(effects::BufferIndex::WorkBuffer);
  return {picture.width, picture.height, {work.begin(), work.end()}};
}

int run_fx(std::span<const std::string_view> words, std::ostream& out, std::ostream& err) {
  FxCommand command;
  try {
    command = parse_fx_command(words);
  } catch (const UsageError& error) {
    err << "vortelo-fx: " << error.what() << '\n';
    return 2;
  }
  if (command.help) {
    out << fx_help_text;
    return 0;
  }
  try {
    const RotateArguments& rotate = command.rotate;
    const effects::Picture input = effects::decode_bmp(read_file(rotate.input));
    const effects::Picture output = rotate_picture(input, rotate);
    write_file_replacing(rotate.output, effects::encode_bmp32(output));
  } catch (const std::exception& error) {
    err << "vortelo-fx: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace fx_cli
