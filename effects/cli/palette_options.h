#pragma once
// What pal and incpal share: --op and --amount, and their lines in --help.
#include <cstdint>
#include <string_view>

#include "effects/cli/fx_member.h"

namespace fx_cli {

struct PaletteOptions {
  std::int32_t op;
  std::int16_t amount;  // the members' default: 1
};

// --op is required, naming `member` when it is missing.
PaletteOptions read_palette_options(const MemberOptions& given, std::string_view member);

inline constexpr std::string_view palette_options_help =
    "  --op N                   operation code, a whole 32-bit number (required):\n"
    "                           0 RedUp 1 RedDown 2 GreenUp 3 GreenDown 4 BlueUp 5 BlueDown\n"
    "                           6 Brighten 7 Darken 8 AddWrap 9 SubtractWrap 10 Noise\n"
    "                           11 Invert 12 Greyscale 13 DarkToBlack 14 LightToWhite\n"
    "                           15 BlackToWhite 16 WhiteToBlack 17 NonWhiteToBlack\n"
    "                           18 NonBlackToWhite 19 TwoTone; any other changes nothing\n"
    "  --amount N               the step of codes 0 to 9 (meant as 0 to 255) and the spread\n"
    "                           of Noise, -32768 to 32767 (default: 1)\n";

}  // namespace fx_cli
