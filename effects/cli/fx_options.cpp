/*
 * Turns the words of the command line into an FxCommand and holds a help text. parse_fx_command
 * makes one pass from left to right, handing each value to a small parser that checks its form and
 * range. The first bad word ends the pass with a UsageError. What must be present, the angle and
 * two file names, can only be checked after the last word. No file is opened here.
 */
#include "effects/cli/fx_options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace fx_cli {

const char* const fx_help_text =
    "Usage: vortelo-fx rotate --angle DEGREES [options] INPUT.bmp OUTPUT.bmp\n"
    "       vortelo-fx --help\n"
    "\n"
    "Binds INPUT (a 24- or 32-bit BMP file, bottom-up or top-down) to a picture-effects\n"
    "engine, so that all three buffers hold the picture, runs one member on it and\n"
    "writes the work buffer to OUTPUT as a 32-bit BMP file.\n"
    "\n"
    "rotate: ASM_Rotate, turning the picture clockwise on the screen.\n"
    "  --angle DEGREES          whole degrees, -32768 to 32407 (required; 0 does nothing)\n"
    "  --aa                     bilinear sampling (default: nearest pixel)\n"
    "  --source initial|undo    picture to turn: the initial or the undo buffer (default: initial)\n"
    "  --color COLOUR           fill colour number, red in the low byte, decimal or &HBBGGRR;\n"
    "                           negative means the box's background, black here (default: -1)\n"
    "  --cx COLUMN              centre column, 1 is the leftmost (default: width \\ 2)\n"
    "  --cy ROW                 centre row, 0 is the top row (default: height \\ 2)\n"
    "\n"
    "Options take their value as the next word or after '=' (--angle=45).\n"
    "On an error vortelo-fx prints one line and exits with 1 (bad input) or 2 (bad\n"
    "command line); OUTPUT is then left as it was.\n";

namespace {

// Whole-word conversion: leftovers make it a bad number.
template <class Number>
bool parse_whole(std::string_view text, Number& value, int base = 10) {
  // from_chars skips no leading space and takes no plus sign, so " 45" and "+45" both fail.
  const char* end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<Number>) {
    result = std::from_chars(text.data(), end, value);
  } else {
    result = std::from_chars(text.data(), end, value, base);
  }
  // The end pointer must be reached: "45x" converts to 45 but stops at the x, and is refused.
  // Overflow of Number shows up in ec.
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

std::int16_t parse_angle(std::string_view text) {
  int value = 0;
  // Parsed as an int first, so that 40000 is seen as out of range here instead of being cut down
  // to 16 bits by the cast.
  if (!parse_whole(text, value) || value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw UsageError("bad angle '" + std::string(text) + "': a whole number from -32768 to 32767 expected");
  }
  return static_cast<std::int16_t>(value);
}

// Decimal from -2^31 to 2^32 - 1, or &H and up to eight hexadecimal digits, as the
// system writes colour numbers (&HFFFFFF); values from 2^31 up wrap to negative ones.
std::int32_t parse_colour(std::string_view text) {
  const auto bad = [&] { return UsageError("bad colour '" + std::string(text) + "'"); };
  if (text.starts_with("&H") || text.starts_with("&h")) {
    std::uint32_t value = 0;
    const std::string_view digits = text.substr(2);
    // The length test is not covered by the overflow check: &H000000001 has nine digits but a
    // value of 1, and only its length rules it out. A sign fails too, as from_chars takes no minus
    // for an unsigned type.
    if (digits.size() > 8 || !parse_whole(digits, value, 16)) throw bad();
    return static_cast<std::int32_t>(value);
  }
  // Wide enough for both ends of the range, a negative 32-bit number and an unsigned one.
  long long value = 0;
  if (!parse_whole(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::uint32_t>::max()) {
    throw bad();
  }
  // Going through unsigned keeps the low 32 bits: 4294967295 becomes -1, the same as &HFFFFFFFF,
  // and -1 stays -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Fractions such as 12.5 are accepted; `what` only names the value in the error message.
double parse_centre(std::string_view text, std::string_view what) {
  double value = 0;
  if (!parse_whole(text, value)) throw UsageError("bad " + std::string(what) + " '" + std::string(text) + "'");
  return value;
}

}  // namespace

FxCommand parse_fx_command(std::span<const std::string_view> words) {
  FxCommand command;
  if (words.empty()) throw UsageError("no command given (try --help)");
  if (words[0] == "--help" || words[0] == "-h") {
    command.help = true;
    return command;
  }
  if (words[0] != "rotate") throw UsageError("unknown command '" + std::string(words[0]) + "' (try --help)");

  RotateArguments& rotate = command.rotate;
  // Kept apart from the angle itself because 0 is both the default and a valid angle.
  bool angle_given = false;
  std::size_t files = 0;
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string_view word = words[i];
    // Help ends the pass at once, so missing files or a missing angle no longer matter; an error
    // in an earlier word has already been thrown. A help word standing where a value is due is
    // taken as that value.
    if (word == "--help" || word == "-h") {
      command.help = true;
      return command;
    }
    // Only two dashes mark an option, so a word like -x.bmp counts as a file name. The first name
    // is the input, the second the output, and options may stand between them.
    if (!word.starts_with("--")) {
      if (files == 0) rotate.input = word;
      if (files == 1) rotate.output = word;
      if (++files > 2) throw UsageError("too many file names");
      continue;
    }
    // Must come before the value is fetched, or --aa would swallow the next word, perhaps the
    // input file.
    if (word == "--aa") {
      rotate.anti_alias = true;
      continue;
    }
    std::string_view name = word;
    std::string_view value;
    // Splits at the first '=', so --cx=12.5 gives --cx and 12.5, and a later '=' stays in the
    // value.
    if (const auto equals = word.find('='); equals != std::string_view::npos) {
      name = word.substr(0, equals);
      value = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      // Takes the next word whatever it looks like, which lets --angle -45 work, and steps i past
      // it so that it is not read again as a file name.
      value = words[++i];
    } else {
      throw UsageError("option " + std::string(word) + " needs a value");
    }
    // A repeated option simply overwrites the earlier value, so the last one counts.
    if (name == "--angle") {
      rotate.angle = parse_angle(value);
      angle_given = true;
    } else if (name == "--source") {
      if (value != "initial" && value != "undo") throw UsageError("--source takes initial or undo");
      rotate.from_initial = value == "initial";
    } else if (name == "--color") {
      rotate.colour = parse_colour(value);
    } else if (name == "--cx") {
      rotate.centre_x = parse_centre(value, "centre column");
    } else if (name == "--cy") {
      rotate.centre_y = parse_centre(value, "centre row");
    } else {
      throw UsageError("unknown option " + std::string(name));
    }
  }
  if (!angle_given) throw UsageError("rotate needs --angle");
  if (files < 2) throw UsageError("rotate needs an input and an output file");
  return command;
}

}  // namespace fx_cli
