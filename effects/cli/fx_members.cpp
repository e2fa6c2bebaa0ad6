#include "effects/cli/fx_members.h"

#include <array>

namespace fx_cli {

// Each defined in its own member_*.cpp.
extern const FxMember rotate_member;
extern const FxMember pal_member;
extern const FxMember incpal_member;

namespace {

const std::array members{
    &rotate_member,
    &pal_member,
    &incpal_member,
};

}  // namespace

std::span<const FxMember* const> fx_members() { return members; }

const FxMember* find_fx_member(std::string_view name) {
  for (const FxMember* member : members) {
    if (member->name == name) return member;
  }
  return nullptr;
}

}  // namespace fx_cli
