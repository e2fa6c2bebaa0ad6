#include "effects/cli/fx_command.h"

#include "effects/cli/fx_members.h"

namespace fx_cli {

namespace {

constexpr std::string_view back_colour_option = "--back-color";

bool is_help(std::string_view word) { return word == "--help" || word == "-h"; }

const OptionRule* find_option(const FxMember& member, std::string_view name) {
  static constexpr OptionRule back_colour{back_colour_option, true};
  if (name == back_colour.name) return &back_colour;
  for (const OptionRule& option : member.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

FxCommand parse_fx_command(std::span<const std::string_view> words) {
  FxCommand command;
  if (words.empty()) throw UsageError("no member given (try --help)");
  if (is_help(words[0])) {
    command.help = true;
    return command;
  }
  command.member = find_fx_member(words[0]);
  if (!command.member) throw UsageError("unknown member " + in_quotes(words[0]) + " (try --help)");
  const FxMember& member = *command.member;

  MemberOptions options;
  std::size_t files = 0;
  bool options_ended = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (!options_ended && is_help(word)) {
      command.help = true;
      return command;
    }
    if (!options_ended && word == "--") {
      options_ended = true;
      continue;
    }
    if (options_ended || !word.starts_with("--")) {
      if (word.empty()) throw UsageError("empty file name");
      if (++files > 2) throw UsageError("too many file names: " + in_quotes(word));
      (files == 1 ? command.input : command.output) = word;
      continue;
    }
    const auto equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const OptionRule* rule = find_option(member, name);
    if (!rule) throw UsageError("unknown option " + in_quotes(name) + " for " + std::string(member.name));
    if (!rule->takes_value) {
      if (equals != std::string_view::npos) {
        throw UsageError("option " + std::string(name) + " is a switch and takes no value (given " + in_quotes(word) + ")");
      }
      options.add(name, std::nullopt);
    } else if (equals != std::string_view::npos) {
      options.add(name, word.substr(equals + 1));
    } else if (i + 1 < words.size()) {
      options.add(name, words[++i]);
    } else {
      throw UsageError("option " + std::string(name) + " needs a value");
    }
  }
  if (files < 2) throw UsageError(std::string(member.name) + " needs an input and an output file");
  if (const auto back = options.value(back_colour_option)) {
    command.back_colour = static_cast<std::uint32_t>(read_colour(back_colour_option, *back));
  }
  command.call = member.prepare(options);
  return command;
}

std::string fx_help_text() {
  std::string text = "Usage: vortelo-fx MEMBER [options] INPUT.bmp OUTPUT.bmp\n";
  for (const FxMember* member : fx_members()) {
    text += "       vortelo-fx ";
    text += member->name;
    text += ' ';
    text += member->synopsis;
    text += " IN OUT\n";
  }
  text +=
      "       vortelo-fx --help\n"
      "\n"
      "Binds INPUT (a 24- or 32-bit BMP file, bottom-up or top-down) to a picture-effects\n"
      "engine through an in-memory picture box, so that all three buffers hold the\n"
      "picture, runs one member on it and writes the work buffer to OUTPUT as a 32-bit\n"
      "BMP file.\n";
  for (const FxMember* member : fx_members()) {
    text += '\n';
    text += member->name;
    text += ": ";
    text += member->help;
  }
  text +=
      "\n"
      "Every member:\n"
      "  --back-color COLOUR      the box's background colour, which a negative --color\n"
      "                           stands for (default: 0, black)\n"
      "\n"
      "Colours are colour numbers, red in the low byte: decimal, 0x or &H and up to eight\n"
      "hex digits (&HFFFFFF is white). Options take their value as the next word or after\n"
      "'=' (--angle=45); switches such as --aa take none; \"--\" ends the options.\n"
      "On an error vortelo-fx prints one line and exits with 1 (bad input or a file that\n"
      "cannot be read or written), 2 (bad command line) or 3 (the member's own overflow\n"
      "error); OUTPUT is then left as it was.\n";
  return text;
}

}  // namespace fx_cli
