/*
 * Parses the words in one pass from left to right: the first picks the member, the others are
 * sorted into options and two file names. Options are checked against that member's rules as they
 * come, and their values are gathered as text. The colour and the member's call are made after the
 * loop, when the whole line is known.
 */
#include "effects/cli/fx_command.h"

#include "effects/cli/fx_members.h"

namespace fx_cli {

namespace {

constexpr std::string_view back_colour_option = "--back-color";

bool is_help(std::string_view word) { return word == "--help" || word == "-h"; }

// The background colour is looked up first, so it works for any member and hides a member option
// of the same name.
std::optional<OptionRule> find_option(const FxMember& member, std::string_view name) {
  if (name == back_colour_option) return OptionRule{back_colour_option, true};
  return find_member_option(member, name);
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
    // Help ends the parse at once, so missing files do not matter, but a mistake in an earlier
    // word has already thrown. A help word taken as an option's value does not get here.
    if (!options_ended && is_help(word)) {
      command.help = true;
      return command;
    }
    if (!options_ended && word == "--") {
      options_ended = true;
      continue;
    }
    // A single dash does not make an option: "-x" counts as a file name. After "--" so does "--x".
    if (options_ended || !word.starts_with("--")) {
      if (word.empty()) throw UsageError("empty file name");
      if (++files > 2) throw UsageError("too many file names: " + in_quotes(word));
      (files == 1 ? command.input : command.output) = word;
      continue;
    }
    // Splits at the first '=', so "--name=a=b" has the value "a=b", and "--name=" gives an empty
    // value rather than taking the next word.
    const auto equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const std::optional<OptionRule> rule = find_option(member, name);
    if (!rule) throw UsageError("unknown option " + in_quotes(name) + " for " + std::string(member.member.command));
    if (!rule->takes_value) {
      if (equals != std::string_view::npos) {
        throw UsageError("option " + std::string(name) + " is a switch and takes no value (given " + in_quotes(word) + ")");
      }
      options.add(name, std::nullopt);
    } else if (equals != std::string_view::npos) {
      options.add(name, word.substr(equals + 1));
    } else if (i + 1 < words.size()) {
      // Takes the next word whatever it looks like, even one that starts with "--", and skips it
      // in the loop.
      options.add(name, words[++i]);
    } else {
      throw UsageError("option " + std::string(name) + " needs a value");
    }
  }
  if (files < 2) throw UsageError(std::string(member.member.command) + " needs an input and an output file");
  if (const auto back = options.value(back_colour_option)) {
    command.back_colour = static_cast<std::uint32_t>(read_colour(back_colour_option, *back));
  }
  command.call = prepare_call(member, options);
  return command;
}

}  // namespace fx_cli
