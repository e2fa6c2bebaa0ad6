// vortelo-fx incpal: ASM_IncrementalPalEffects.
#include <array>
#include <optional>
#include <string>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"
#include "effects/cli/palette_options.h"

namespace fx_cli {

namespace {

// All three options take a value, so none of them can stand as a bare switch.
constexpr std::array options{OptionRule{"--op", true}, OptionRule{"--amount", true}, OptionRule{"--seed", true}};

MemberCall prepare(const MemberOptions& given) {
  const PaletteOptions palette = read_palette_options(given, "incpal");
  // Stays empty without --seed, which leaves the choice of seed to the member.
  const std::optional<std::uint32_t> seed = given.read_if("--seed", read_seed);
  // Captures the converted values by copy, so the call does not depend on `given` after prepare
  // returns.
  return [=](effects::PictureEngine& engine) { engine.ASM_IncrementalPalEffects(palette.op, palette.amount, seed); };
}

// Joined at program start, so it must stay above incpal_member: objects in one source file are
// initialised in the order of their definitions.
const std::string help = std::string(
    "ASM_IncrementalPalEffects, as pal with the box's background colour and a Noise seed\n"
    "of its own, the same on every run.\n") +
    std::string(palette_options_help) +
    "  --seed S                 the noise generator's 32-bit seed instead of the member's own,\n"
    "                           0 to 4294967295 or 0x and up to eight hex digits\n";

}  // namespace

extern const FxMember incpal_member{
    "incpal", "--op N [--amount N] [--seed S]", help, options, prepare,
};

}  // namespace fx_cli
