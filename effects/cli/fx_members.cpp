#include "effects/cli/fx_members.h"

#include <array>

namespace fx_cli {

// member_colorx.cpp: Speckle's places from a file.
extern const FxMember colorx_member;

namespace {

// The members that take nothing beyond their parameters.
const FxMember rotate_member{effects::members::rotate, {}, nullptr};
const FxMember pixel_member{effects::members::pixel, {}, nullptr};
const FxMember magnify_member{effects::members::magnify, {}, nullptr};
const FxMember pal_member{effects::members::palette, {}, nullptr};
const FxMember incpal_member{effects::members::incremental_palette, {}, nullptr};

// In the catalogue's order.
const std::array members{
    &rotate_member, &pixel_member, &colorx_member, &magnify_member, &pal_member, &incpal_member,
};

}  // namespace

std::span<const FxMember* const> fx_members() { return members; }

const FxMember* find_fx_member(std::string_view name) {
  for (const FxMember* member : members) {
    if (member->member.command == name) return member;
  }
  return nullptr;
}

}  // namespace fx_cli
