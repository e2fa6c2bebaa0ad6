// vortelo-fx rotate: ASM_Rotate.
#include <array>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"

namespace fx_cli {

namespace {

// The flag is false only for --aa, the one option that prepare asks for with has instead of
// reading a value.
constexpr std::array options{
    OptionRule{"--angle", true}, OptionRule{"--aa", false}, OptionRule{"--source", true},
    OptionRule{"--color", true}, OptionRule{"--cx", true},  OptionRule{"--cy", true},
};

MemberCall prepare(const MemberOptions& given) {
  const std::int16_t angle = read_int16("--angle", given.required("--angle", "rotate"));
  const bool anti_alias = given.has("--aa");
  // Stays true when --source is left out, which makes the initial buffer the default.
  bool from_initial = true;
  if (const auto source = given.value("--source")) {
    // The match is exact, so "Initial" or an empty word is refused too.
    if (*source != "initial" && *source != "undo") {
      throw UsageError("bad --source " + in_quotes(*source) + ": initial or undo expected");
    }
    // Only the two accepted words get this far, so whatever is not initial is undo.
    from_initial = *source == "initial";
  }
  const std::int32_t colour = given.read_or("--color", read_colour, -1);
  // Stays empty when left out instead of getting a number here: the default centre depends on the
  // picture's size, which is not known while options are read. Each coordinate is independent, so
  // --cx may be given without --cy.
  const std::optional<double> centre_x = given.read_if("--cx", read_finite_number);
  const std::optional<double> centre_y = given.read_if("--cy", read_finite_number);
  // Copies everything read above, the empty centres included, since the call outlives this
  // function.
  return [=](effects::PictureEngine& engine) {
    engine.ASM_Rotate(angle, anti_alias, from_initial, colour, centre_x, centre_y);
  };
}

}  // namespace

extern const FxMember rotate_member{
    "rotate",
    "--angle DEGREES [--aa] [--source initial|undo] [--color C] [--cx X] [--cy Y]",
    "ASM_Rotate, turning the picture clockwise on the screen.\n"
    "  --angle DEGREES          whole degrees, -32768 to 32767 (required; 0 does nothing);\n"
    "                           from 32408 up the member's Angle + 360 overflows (status 3)\n"
    "  --aa                     bilinear sampling (default: nearest pixel)\n"
    "  --source initial|undo    picture to turn: the initial or the undo buffer (default: initial)\n"
    "  --color COLOUR           fill colour; negative means the box's background (default: -1)\n"
    "  --cx X                   centre column, 1 is the leftmost (default: width \\ 2)\n"
    "  --cy Y                   centre row, 0 is the top row (default: height \\ 2)\n"
    "                           X and Y: finite decimal numbers (2, -0.5, 1e3); values too\n"
    "                           small to tell from 0 read as 0\n",
    options,
    prepare,
};

}  // namespace fx_cli
