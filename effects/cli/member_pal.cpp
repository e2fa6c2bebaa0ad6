// vortelo-fx pal: ASM_PalEffects.
#include <array>
#include <string>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"
#include "effects/cli/palette_codes_help.h"

namespace fx_cli {

namespace {

constexpr std::array options{OptionSpec{"--op", true}, OptionSpec{"--amount", true}, OptionSpec{"--color", true}};

MemberCall prepare(const MemberOptions& given) {
  const std::int32_t op = read_int32("--op", given.required("--op", "pal"));
  const auto amount_text = given.value("--amount");
  const std::int16_t amount = amount_text ? read_int16("--amount", *amount_text) : std::int16_t{1};
  const auto colour_text = given.value("--color");
  const std::int32_t colour = colour_text ? read_colour("--color", *colour_text) : -1;
  return [=](effects::PictureEngine& engine) { engine.ASM_PalEffects(op, amount, colour); };
}

const std::string help = std::string(
    "ASM_PalEffects, changing the colours pixel by pixel (Noise with the seed 2.0f).\n") +
    std::string(palette_codes_help) +
    "  --color COLOUR           stored only; negative means the box's background (default: -1)\n";

}  // namespace

extern const FxMember pal_member{
    "pal", "--op N [--amount N] [--color C]", help, options, prepare,
};

}  // namespace fx_cli
