/*
 * Looks up engine members by command word and supplies the fallback for a value that was left out.
 */
#include "effects/portable/engine/member_catalogue.h"

#include <array>

namespace effects {

namespace {

constexpr std::array all_members{&members::rotate,  &members::pixel,   &members::colour_key,
                                 &members::magnify, &members::palette, &members::incremental_palette};

}  // namespace

double MemberValues::value(std::size_t k) const {
  if (const auto value = given(k)) return *value;
  // Throws std::bad_optional_access when the parameter has no fallback, so callers use given for
  // those that may be missing.
  return member_.parameters[k].fallback.value();
}

std::span<const EngineMember* const> engine_members() { return all_members; }

const EngineMember* find_engine_member(std::string_view command) {
  for (const EngineMember* member : all_members) {
    // The whole word must match, case included.
    if (member->command == command) return member;
  }
  return nullptr;
}

}  // namespace effects
