#pragma once
// The command line of vortelo-fx:
//   vortelo-fx MEMBER [options] INPUT.bmp OUTPUT.bmp
//   vortelo-fx --help
// Options take their value as the next word or after '=' (--angle=45); switches take
// none. "--" ends the options. Left-out options keep the member's own defaults. Every
// member also takes --back-color, the bound box's background colour.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"

namespace fx_cli {

struct FxCommand {
  bool help = false;
  const FxMember* member = nullptr;
  MemberCall call;                   // the member with its options, ready to run
  std::uint32_t back_colour = 0;     // the in-memory box's background: black unless given
  std::string input;
  std::string output;
};

// Throws UsageError naming what is wrong.
FxCommand parse_fx_command(std::span<const std::string_view> words);

}  // namespace fx_cli
