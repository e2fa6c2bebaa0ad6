/*
 * Builds the whole help text from the member table, so usage lines and option lists follow the
 * options the parser accepts. The table is walked twice: once for a usage line per member, once
 * for its detailed section. Sections are laid out in two columns, the option on the left and its
 * description on the right, with code listings wrapped to a fixed width. The general notes at the
 * end are fixed text.
 */
#include "effects/cli/fx_help.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "effects/cli/fx_members.h"

namespace fx_cli {

namespace {

using effects::MemberParameter;

// The "--back-color" lines in fx_help_text are spaced by hand to this column and must change with
// it.
constexpr std::size_t help_column = 27;  // where an option's description starts
constexpr std::size_t help_width = 88;   // a code listing's lines end by here

// The usage line shows a colour's word short.
std::string_view usage_word(const MemberParameter& parameter) {
  return parameter.kind == effects::ValueKind::Colour ? "C" : parameter.value;
}

// An empty value marks a switch. Optional items get brackets: "--aa" with no value becomes
// "[--aa]".
std::string usage_item(std::string_view option, std::string_view value, bool required) {
  std::string item(option);
  if (!value.empty()) (item += ' ') += value;
  return required ? item : "[" + item + "]";
}

std::string synopsis(const FxMember& member) {
  std::string text;
  for (const MemberParameter& parameter : member.member.parameters) {
    if (!text.empty()) text += ' ';
    text += usage_item(parameter.option, usage_word(parameter), parameter.required);
  }
  for (const ExtraOption& extra : member.extra_options) {
    text += ' ' + usage_item(extra.rule.name, extra.value, false);
  }
  return text;
}

// "  --option VALUE" up to the description's column.
std::string option_head(std::string_view option, std::string_view value) {
  std::string head = "  " + std::string(option);
  if (!value.empty()) (head += ' ') += value;
  // Keeps at least one space after the option: a head of 21 characters is padded to 27, but one of
  // 30 grows to 31 and pushes its description right.
  head.resize(std::max(head.size() + 1, help_column), ' ');
  return head;
}

// `lines` after `head`, every further line in the description's column; empty lines
// add nothing.
void add_lines(std::string& text, std::string head, std::string_view lines) {
  // The head goes before the first line only; later lines get blanks of the same column. A final
  // newline adds no blank line, because nothing is left after it.
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    text += head;
    text += lines.substr(0, end);
    text += '\n';
    head.assign(help_column, ' ');
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
  }
}

// The code listing and what follows it, filled word by word up to help_width; a code's
// entry is never split.
std::string listing_lines(const MemberParameter& parameter, std::string line) {
  std::vector<std::string> words = effects::code_listing(parameter);
  // Needs at least one code, which add_parameter checks before calling. Added before the filling
  // starts, so the semicolon counts in the width of the last entry.
  words.back() += ';';
  for (std::string_view after = parameter.after_codes; !after.empty();) {
    // Splits at single spaces, so after_codes must not hold two in a row, or an empty word would
    // add a stray space.
    const std::size_t space = after.find(' ');
    words.emplace_back(after.substr(0, space));
    after = space == std::string_view::npos ? std::string_view() : after.substr(space + 1);
  }
  std::string text;
  for (const std::string& word : words) {
    const bool line_empty = line.size() == help_column;
    // The 1 is the space before the word: on a line of 80 a word of 7 ends at 88 and fits, while
    // one of 8 wraps. An empty line takes a word of any length, so an overlong entry stands alone
    // instead of being split.
    if (!line_empty && line.size() + 1 + word.size() > help_width) {
      text += line + '\n';
      line.assign(help_column, ' ');
    } else if (!line_empty) {
      line += ' ';
    }
    line += word;
  }
  return text + line + '\n';
}

// Without codes the help text follows the option. With both, the help comes first and the codes
// start on a new line in the description's column; with codes alone, they start beside the option.
void add_parameter(std::string& text, const MemberParameter& parameter) {
  std::string head = option_head(parameter.option, parameter.value);
  if (parameter.codes.empty()) {
    add_lines(text, std::move(head), parameter.help);
    return;
  }
  if (!parameter.help.empty()) {
    add_lines(text, std::move(head), parameter.help);
    head.assign(help_column, ' ');
  }
  text += listing_lines(parameter, std::move(head));
}

void add_member(std::string& text, const FxMember& member) {
  const effects::EngineMember& entry = member.member;
  text += '\n';
  text += entry.command;
  text += ": ";
  text += entry.name;
  text += ", ";
  text += entry.summary;
  text += '\n';
  for (const MemberParameter& parameter : entry.parameters) add_parameter(text, parameter);
  for (const ExtraOption& extra : member.extra_options) add_lines(text, option_head(extra.rule.name, extra.value), extra.help);
  // The notes have no option of their own, so a blank head puts their first line in the
  // description's column too.
  add_lines(text, std::string(help_column, ' '), entry.notes);
}

}  // namespace

std::string fx_help_text() {
  std::string text = "Usage: vortelo-fx MEMBER [options] INPUT.bmp OUTPUT.bmp\n";
  for (const FxMember* member : fx_members()) {
    // Seven spaces, the length of "Usage: ", line the commands up under the first one.
    text += "       vortelo-fx ";
    text += member->member.command;
    text += ' ';
    text += synopsis(*member);
    text += " IN OUT\n";
  }
  text +=
      "       vortelo-fx --help\n"
      "\n"
      "Binds INPUT (a 24- or 32-bit BMP file, bottom-up or top-down) to a picture-effects\n"
      "engine through an in-memory picture box, so that all three buffers hold the\n"
      "picture, runs one member on it and writes the work buffer to OUTPUT as a 32-bit\n"
      "BMP file.\n";
  for (const FxMember* member : fx_members()) add_member(text, *member);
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
