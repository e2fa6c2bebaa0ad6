// vortelo-fx pixel: ASM_PixelEffects.
#include <array>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"

namespace fx_cli {

namespace {

// Each option takes a value here; prepare reads them in the same order, so the first bad one is
// the one reported.
constexpr std::array options{OptionRule{"--op", true}, OptionRule{"--amount", true}, OptionRule{"--color", true}};

MemberCall prepare(const MemberOptions& given) {
  const std::int32_t op = read_int32("--op", given.required("--op", "pixel"));
  // Read as 16 bits from the start, so 40000 is refused with a UsageError instead of wrapping to
  // -25536.
  const std::int16_t amount = given.read_or("--amount", read_int16, 1);
  const std::int32_t colour = given.read_or("--color", read_colour, -1);
  // Nothing touches the engine until the returned call runs, so a usage error is thrown before any
  // effect starts. The three numbers are copied into the call.
  return [=](effects::PictureEngine& engine) { engine.ASM_PixelEffects(op, amount, colour); };
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern lets other
// sources refer to it.
extern const FxMember pixel_member{
    "pixel",
    "--op N [--amount N] [--color C]",
    "ASM_PixelEffects, neighbourhood effects from the undo buffer.\n"
    "  --op N                   0 Average, 1 Edges, 2 Relief, 3 RowWave, 4 Emboss, 5 Swirl;\n"
    "                           any other whole number changes no pixel (required)\n"
    "  --amount N               -32768 to 32767 (default: 1): Average's neighbours (1, 2, 4\n"
    "                           or 8), RowWave's amplitude, Swirl's turn (1, 2, 4, else full)\n"
    "  --color COLOUR           colour of Edges, Relief, Emboss and Swirl; negative means the\n"
    "                           box's background (default: -1)\n",
    options,
    prepare,
};

}  // namespace fx_cli
