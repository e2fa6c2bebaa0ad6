#pragma once
// The members of the engine as its front ends offer them: one entry a member, with its
// parameters in the order of its signature, the range, default and meaning of each, and
// the call that runs it. vortelo-fx takes its options, its parsing and its --help text
// from here, and the workbench the bounds and code lists of its prompts; this is the one
// list of what each code means.
//
// Values travel as doubles, which hold every value a parameter takes exactly: whole
// numbers, colour numbers (red in the low byte; negative stands for the box's background
// where the member says so), finite numbers, and 1 or 0 for a switch or a choice.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "effects/portable/engine/member_codes.h"

namespace effects {

class PictureEngine;

enum class ValueKind {
  Whole16,  // a whole number from -32768 to 32767
  Whole32,  // a whole number from -2^31 to 2^31 - 1
  Colour,   // a colour number
  Number,   // a finite decimal number
  Switch,   // on (1) when given, else off (0)
  Source,   // "initial" (1) or "undo" (0)
  Seed,     // a whole number from 0 to 2^32 - 1
};

// Codes `first` to `last` and what they do, as one name or a list of names.
struct CodeMeaning {
  std::int32_t first;
  std::int32_t last;
  std::string_view name;
};

struct MemberParameter {
  std::string_view name;    // in the member's signature: "OpCode"
  std::string_view option;  // on vortelo-fx's command line, with its dashes: "--op"
  std::string_view value;   // the value's word in --help: "N"; empty for a switch
  ValueKind kind;
  bool required;
  std::optional<double> fallback;  // when left out; nothing: the member works it out (a centre)
  double lowest;                   // the values it takes, whole kinds only
  double highest;
  std::span<const CodeMeaning> codes;  // empty unless it is a code
  std::string_view codes_joined_by;    // between codes in a listing
  // Its lines in --help after the options' column, '\n' between lines. A code's listing
  // follows `help` (on a line of its own when there is one), then `after_codes`.
  std::string_view help;
  std::string_view after_codes;
};

// The values of one call in the order of the member's parameters; empty where left out.
class MemberValues;

struct EngineMember {
  std::string_view name;     // the member's own: "ASM_Rotate"
  std::string_view command;  // its word on vortelo-fx's command line: "rotate"
  std::string_view summary;  // what it does, after "NAME, " in --help
  std::span<const MemberParameter> parameters;
  std::string_view notes;    // lines of --help after the options, in their column
  void (*call)(PictureEngine& engine, const MemberValues& values);
};

class MemberValues {
 public:
  MemberValues(const EngineMember& member, std::vector<std::optional<double>> values)
      : member_(member), values_(std::move(values)) {}

  // As given, or nothing.
  std::optional<double> given(std::size_t k) const { return values_.at(k); }
  // As given, or the parameter's fallback.
  double value(std::size_t k) const;

 private:
  const EngineMember& member_;
  std::vector<std::optional<double>> values_;
};

// The calls of the catalogue's entries (member_calls.cpp).
namespace member_calls {
void call_rotate(PictureEngine& engine, const MemberValues& values);
void call_pixel(PictureEngine& engine, const MemberValues& values);
void call_colour_key(PictureEngine& engine, const MemberValues& values);
void call_magnify(PictureEngine& engine, const MemberValues& values);
void call_palette(PictureEngine& engine, const MemberValues& values);
void call_incremental_palette(PictureEngine& engine, const MemberValues& values);
}  // namespace member_calls

// The entries, and the parameters and codes they share. They are constants, so a front
// end that reads only a bound or a code list at compile time carries none of the rest.
namespace members {

inline constexpr double whole16_lowest = -32768;
inline constexpr double whole16_highest = 32767;

inline constexpr std::array palette_codes{
    CodeMeaning{0, 0, "RedUp"},          CodeMeaning{1, 1, "RedDown"},        CodeMeaning{2, 2, "GreenUp"},
    CodeMeaning{3, 3, "GreenDown"},      CodeMeaning{4, 4, "BlueUp"},         CodeMeaning{5, 5, "BlueDown"},
    CodeMeaning{6, 6, "Brighten"},       CodeMeaning{7, 7, "Darken"},         CodeMeaning{8, 8, "AddWrap"},
    CodeMeaning{9, 9, "SubtractWrap"},   CodeMeaning{10, 10, "Noise"},        CodeMeaning{11, 11, "Invert"},
    CodeMeaning{12, 12, "Greyscale"},    CodeMeaning{13, 13, "DarkToBlack"},  CodeMeaning{14, 14, "LightToWhite"},
    CodeMeaning{15, 15, "BlackToWhite"}, CodeMeaning{16, 16, "WhiteToBlack"}, CodeMeaning{17, 17, "NonWhiteToBlack"},
    CodeMeaning{18, 18, "NonBlackToWhite"}, CodeMeaning{19, 19, "TwoTone"},
};

inline constexpr std::array pixel_codes{
    CodeMeaning{0, 0, "Average"}, CodeMeaning{1, 1, "Edges"},  CodeMeaning{2, 2, "Relief"},
    CodeMeaning{3, 3, "RowWave"}, CodeMeaning{4, 4, "Emboss"}, CodeMeaning{5, 5, "Swirl"},
};

inline constexpr std::array colour_key_codes{
    CodeMeaning{0, 0, "Speckle"},  CodeMeaning{1, 1, "HorizontalLines"},
    CodeMeaning{2, 2, "VerticalLines"}, CodeMeaning{3, 3, "DotGrid"},
    CodeMeaning{4, 4, "KeyGlow"},  CodeMeaning{5, 8, "TrailUp, TrailDown, TrailLeft, TrailRight"},
    CodeMeaning{9, 9, "RingBurst"},
};

// The parameters several members share, written once.

inline constexpr MemberParameter anti_alias{"AntiAlias", "--aa", "", ValueKind::Switch, false, 0, 0, 1, {}, "",
                                     "bilinear sampling (default: nearest pixel)", ""};

inline constexpr MemberParameter fill_colour{"colorX", "--color", "COLOUR", ValueKind::Colour, false, -1, 0, 0, {}, "",
                                      "fill colour; negative means the box's background (default: -1)", ""};

inline constexpr MemberParameter amount_of(std::string_view help) {
  return {"Amount", "--amount", "N", ValueKind::Whole16, false, 1, whole16_lowest, whole16_highest, {}, "", help, ""};
}

inline constexpr MemberParameter centre(std::string_view name, std::string_view option, std::string_view value,
                                 std::string_view help) {
  return {name, option, value, ValueKind::Number, false, std::nullopt, 0, 0, {}, "", help, ""};
}

inline constexpr MemberParameter palette_code{
    "OpCode", "--op", "N", ValueKind::Whole32, true, std::nullopt, 0, 0, palette_codes, " ",
    "operation code, a whole 32-bit number (required):", "any other changes nothing"};

inline constexpr MemberParameter palette_amount = amount_of(
    "the step of codes 0 to 9 (meant as 0 to 255) and the spread\n"
    "of Noise, -32768 to 32767 (default: 1)");

// ASM_Rotate

inline constexpr std::array rotate_parameters{
    MemberParameter{"Angle", "--angle", "DEGREES", ValueKind::Whole16, true, std::nullopt, whole16_lowest,
                    whole16_highest, {}, "",
                    "whole degrees, -32768 to 32767 (required; 0 does nothing);\n"
                    "from 32408 up the member's Angle + 360 overflows (status 3)", ""},
    anti_alias,
    MemberParameter{"SourcePic", "--source", "initial|undo", ValueKind::Source, false, 1, 0, 1, {}, "",
                    "picture to turn: the initial or the undo buffer (default: initial)", ""},
    fill_colour,
    centre("centerX", "--cx", "X", "centre column, 1 is the leftmost (default: width \\ 2)"),
    centre("centerY", "--cy", "Y", "centre row, 0 is the top row (default: height \\ 2)"),
};

// ASM_PixelEffects

inline constexpr std::array pixel_parameters{
    MemberParameter{"OpCode", "--op", "N", ValueKind::Whole32, true, std::nullopt, 0, 0, pixel_codes, ", ", "",
                    "any other whole number changes no pixel (required)"},
    amount_of("-32768 to 32767 (default: 1): Average's neighbours (1, 2, 4\n"
              "or 8), RowWave's amplitude, Swirl's turn (1, 2, 4, else full)"),
    MemberParameter{"colorX", "--color", "COLOUR", ValueKind::Colour, false, -1, 0, 0, {}, "",
                    "colour of Edges, Relief, Emboss and Swirl; negative means the\n"
                    "box's background (default: -1)", ""},
};

// ASM_ColorXEffects

inline constexpr std::array colour_key_parameters{
    MemberParameter{"OpCode", "--op", "N", ValueKind::Whole32, true, std::nullopt, 0, 0, colour_key_codes, ", ", "",
                    "other whole numbers change nothing (required)"},
    MemberParameter{"colorX", "--color", "COLOUR", ValueKind::Colour, true, std::nullopt, 0, 0, {}, "",
                    "drawing and key colour, taken as it is (required)", ""},
    amount_of("-32768 to 32767 (default: 1): dots / 20, line spacing, reach,\n"
              "rings / 24; Speckle's N x 20 beyond 32767 overflows (status 3)"),
    centre("centerX", "--cx", "X", "RingBurst's centre column, 1 is the leftmost (default: width \\ 2)"),
    centre("centerY", "--cy", "Y", "RingBurst's centre row, 0 is the top row (default: height \\ 2)"),
};

// ASM_Magnify

inline constexpr std::array magnify_parameters{
    MemberParameter{"Factor", "--factor", "F", ValueKind::Number, true, std::nullopt, 0, 0, {}, "",
                    "scale, used in tenths rounded halves to even: 2 doubles, 0.5\n"
                    "halves, 1.25 is 1.2 (required); F x 10 beyond -2^31..2^31 - 1\n"
                    "overflows (status 3)", ""},
    centre("centerX", "--cx", "X", "fixed column, 1 is the leftmost (default: width \\ 2)"),
    centre("centerY", "--cy", "Y", "fixed row, 0 is the top row (default: height \\ 2)"),
    anti_alias,
    fill_colour,
};

// ASM_PalEffects and ASM_IncrementalPalEffects

inline constexpr std::array palette_parameters{
    palette_code,
    palette_amount,
    MemberParameter{"colorX", "--color", "COLOUR", ValueKind::Colour, false, -1, 0, 0, {}, "",
                    "stored only; negative means the box's background (default: -1)", ""},
};

inline constexpr std::array incremental_palette_parameters{
    palette_code,
    palette_amount,
    MemberParameter{"noise_seed", "--seed", "S", ValueKind::Seed, false, std::nullopt, 0, 4294967295.0, {}, "",
                    "the noise generator's 32-bit seed instead of the member's own,\n"
                    "0 to 4294967295 or 0x and up to eight hex digits", ""},
};

inline constexpr EngineMember rotate{"ASM_Rotate", "rotate", "turning the picture clockwise on the screen.",
                          rotate_parameters,
                          "X and Y: finite decimal numbers (2, -0.5, 1e3); values too\n"
                          "small to tell from 0 read as 0",
                          member_calls::call_rotate};

inline constexpr EngineMember pixel{"ASM_PixelEffects", "pixel", "neighbourhood effects from the undo buffer.",
                         pixel_parameters, "", member_calls::call_pixel};

inline constexpr EngineMember colour_key{"ASM_ColorXEffects", "colorx",
                              "drawing with a colour or spreading a key colour in the work buffer.",
                              colour_key_parameters, "", member_calls::call_colour_key};

inline constexpr EngineMember magnify{"ASM_Magnify", "magnify", "scaling the undo buffer about a fixed point.",
                           magnify_parameters, "F, X and Y: finite decimal numbers", member_calls::call_magnify};

inline constexpr EngineMember palette{"ASM_PalEffects", "pal",
                           "changing the colours pixel by pixel (Noise with the seed 2.0f).", palette_parameters,
                           "", member_calls::call_palette};

inline constexpr EngineMember incremental_palette{"ASM_IncrementalPalEffects", "incpal",
                                       "as pal with the box's background colour and a Noise seed\n"
                                       "of its own, the same on every run.",
                                       incremental_palette_parameters, "", member_calls::call_incremental_palette};

}  // namespace members

// In the order vortelo-fx's --help lists them.
std::span<const EngineMember* const> engine_members();

// The member with that command word, or nullptr.
const EngineMember* find_engine_member(std::string_view command);

// The member's parameter of that name; a name it does not have is an error (at compile
// time where the call is a constant).
constexpr const MemberParameter& parameter_named(const EngineMember& member, std::string_view name) {
  for (const MemberParameter& parameter : member.parameters) {
    if (parameter.name == name) return parameter;
  }
  throw std::out_of_range("no parameter of that name");
}

// The writers below give their text piece by piece to `put`, a callable taking a
// std::string_view, so that a listing can be made while compiling as well as at run time.

// `number` in decimal.
template <class Put>
constexpr void write_number(Put& put, std::int32_t number) {
  char digits[12] = {};
  std::size_t start = sizeof digits;
  std::int64_t rest = number < 0 ? -std::int64_t{number} : number;
  do {
    digits[--start] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (number < 0) digits[--start] = '-';
  put(std::string_view(digits + start, sizeof digits - start));
}

// One meaning of `code` as a listing shows it: its codes ("5-8" for a range) and its name,
// closed, unless it is the last, by the first character of `codes_joined_by` (none when
// that is a space), so that spaces join the entries.
template <class Put>
constexpr void write_code_entry(Put& put, const MemberParameter& code, const CodeMeaning& meaning) {
  write_number(put, meaning.first);
  if (meaning.last != meaning.first) {
    put("-");
    write_number(put, meaning.last);
  }
  put(" ");
  put(meaning.name);
  if (&meaning != &code.codes.back()) put(code.codes_joined_by.substr(0, code.codes_joined_by.find(' ')));
}

// The listing in one line: "0 Average, 1 Edges, ..., 5 Swirl".
template <class Put>
constexpr void write_code_names(Put& put, const MemberParameter& code) {
  for (const CodeMeaning& meaning : code.codes) {
    if (&meaning != &code.codes.front()) put(" ");
    write_code_entry(put, code, meaning);
  }
}

// The entries of the listing, one string each.
std::vector<std::string> code_listing(const MemberParameter& code);

// The lowest and the highest code.
constexpr std::int32_t first_code(const MemberParameter& code) { return code.codes.front().first; }
constexpr std::int32_t last_code_of(const MemberParameter& code) { return code.codes.back().last; }

}  // namespace effects
