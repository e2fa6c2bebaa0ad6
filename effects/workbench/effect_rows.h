#pragma once
// The Effects menu of the workbench: one row per effect member of clsASMpic.
//
// A row names the menu command, the numbers the member needs (each asked for in turn,
// with the last value given as the next suggestion) and how the member is called with
// them and with the workbench's fill colour. Adding a member is adding a row. The
// bounds of a member's own numbers and the meanings of its codes come from the member
// catalogue (effects/portable/engine/member_catalogue.h).
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "effects/win32/picture_effects.h"

namespace workbench {

struct EffectParameter {
  std::wstring_view prompt;
  double suggestion;  // before the user has given a value
  double lowest;
  double highest;
};

struct EffectRow {
  std::wstring_view caption;  // in the menu, "&" before the access key
  std::wstring_view title;    // of the prompts for its numbers
  std::vector<EffectParameter> parameters;
  // Values in the order of `parameters`, each within its bounds and whole.
  std::function<void(effects::clsASMpic&, std::span<const double> values, std::int32_t fill)> run;
};

const std::vector<EffectRow>& effect_rows();

}  // namespace workbench
