#pragma once
// The members vortelo-fx offers, in the order --help lists them.
#include <span>
#include <string_view>

#include "effects/cli/fx_member.h"

namespace fx_cli {

std::span<const FxMember* const> fx_members();

// The member of that name, or nullptr.
const FxMember* find_fx_member(std::string_view name);

}  // namespace fx_cli
