#pragma once
// The command line of vortelo-fx:
//   vortelo-fx rotate --angle DEGREES [--aa] [--source initial|undo] [--color COLOUR]
//              [--cx COLUMN] [--cy ROW] INPUT.bmp OUTPUT.bmp
//   vortelo-fx --help
// Options take their value as the next word or after '=' (--angle=45). Left-out options
// keep the member's own defaults.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fx_cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RotateArguments {
  std::int16_t angle = 0;
  bool anti_alias = false;
  bool from_initial = true;  // SourcePic
  std::int32_t colour = -1;  // colorX
  std::optional<double> centre_x;
  std::optional<double> centre_y;
  std::string input;
  std::string output;
};

struct FxCommand {
  bool help = false;
  RotateArguments rotate;
};

// Throws UsageError naming what is wrong.
FxCommand parse_fx_command(std::span<const std::string_view> words);

extern const char* const fx_help_text;

}  // namespace fx_cli
