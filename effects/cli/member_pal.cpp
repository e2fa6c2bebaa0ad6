// vortelo-fx pal: ASM_PalEffects.
#include <array>
#include <string>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"
#include "effects/cli/palette_options.h"

namespace fx_cli {

namespace {

// The list is the command's accepted options; all three are followed by a value.
constexpr std::array options{OptionRule{"--op", true}, OptionRule{"--amount", true}, OptionRule{"--color", true}};

MemberCall prepare(const MemberOptions& given) {
  const PaletteOptions palette = read_palette_options(given, "pal");
  const auto colour_text = given.value("--color");
  // Left out, the colour is -1, the same number that 0xFFFFFFFF reads as.
  const std::int32_t colour = colour_text ? read_colour("--color", *colour_text) : -1;
  // The values are captured by copy, because the call runs after prepare has returned and its
  // locals are gone.
  return [=](effects::PictureEngine& engine) { engine.ASM_PalEffects(palette.op, palette.amount, colour); };
}

// Must stand before pal_member, whose initialiser uses it: objects of one source file are
// initialised in the order they are defined.
const std::string help = std::string(
    "ASM_PalEffects, changing the colours pixel by pixel (Noise with the seed 2.0f).\n") +
    std::string(palette_options_help) +
    "  --color COLOUR           stored only; negative means the box's background (default: -1)\n";

}  // namespace

extern const FxMember pal_member{
    "pal", "--op N [--amount N] [--color C]", help, options, prepare,
};

}  // namespace fx_cli
