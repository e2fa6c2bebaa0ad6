// vortelo-fx magnify: ASM_Magnify.
#include <array>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"
#include "effects/portable/simd/rounding.h"

namespace fx_cli {

namespace {

// The flag says whether a value follows: --aa is false, being a switch, and so leaves the next
// word alone.
constexpr std::array options{OptionRule{"--factor", true}, OptionRule{"--cx", true}, OptionRule{"--cy", true},
                             OptionRule{"--aa", false}, OptionRule{"--color", true}};

// Converts every option up front, so a missing --factor or a malformed number throws before an
// engine is involved; the returned call only passes on finished values.
MemberCall prepare(const MemberOptions& given) {
  // Factor is a 32-bit float in the class; beyond its range it becomes infinite and the
  // member overflows.
  const float factor = effects::narrow_to_float(read_finite_number("--factor", given.required("--factor", "magnify")));
  // An absent centre stays an empty optional instead of becoming 0, which would be a real
  // position; the member then uses its own default.
  const std::optional<double> centre_x = given.read_if("--cx", read_finite_number);
  const std::optional<double> centre_y = given.read_if("--cy", read_finite_number);
  const bool anti_alias = given.has("--aa");
  // The fallback -1 is the negative colour that selects the box's background.
  const std::int32_t colour = given.read_or("--color", read_colour, -1);
  return [=](effects::PictureEngine& engine) { engine.ASM_Magnify(factor, centre_x, centre_y, anti_alias, colour); };
}

}  // namespace

// A const object is private to its source file by default; extern makes this one visible to
// others. By the rounding rule in the help, a factor of 0.75 is 7.5 tenths, which goes to the even
// 8 and scales by 0.8.
extern const FxMember magnify_member{
    "magnify",
    "--factor F [--cx X] [--cy Y] [--aa] [--color C]",
    "ASM_Magnify, scaling the undo buffer about a fixed point.\n"
    "  --factor F               scale, used in tenths rounded halves to even: 2 doubles, 0.5\n"
    "                           halves, 1.25 is 1.2 (required); F x 10 beyond -2^31..2^31 - 1\n"
    "                           overflows (status 3)\n"
    "  --cx X                   fixed column, 1 is the leftmost (default: width \\ 2)\n"
    "  --cy Y                   fixed row, 0 is the top row (default: height \\ 2)\n"
    "  --aa                     bilinear sampling (default: nearest pixel)\n"
    "  --color COLOUR           fill colour; negative means the box's background (default: -1)\n"
    "                           F, X and Y: finite decimal numbers\n",
    options,
    prepare,
};

}  // namespace fx_cli
