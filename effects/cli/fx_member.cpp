#include "effects/cli/fx_member.h"

#include "effects/cli/option_values.h"

namespace fx_cli {

const std::pair<std::string_view, std::optional<std::string_view>>* MemberOptions::find(std::string_view name) const {
  for (auto it = given_.rbegin(); it != given_.rend(); ++it) {
    if (it->first == name) return &*it;
  }
  return nullptr;
}

std::optional<std::string_view> MemberOptions::value(std::string_view name) const {
  const auto* option = find(name);
  return option ? option->second : std::nullopt;
}

std::string_view MemberOptions::required(std::string_view name, std::string_view member) const {
  const auto given = value(name);
  if (!given) throw UsageError(std::string(member) + " needs " + std::string(name));
  return *given;
}

}  // namespace fx_cli
