/*
 * Turns stored texts into settings, one guarded step per key, and derives the anti-alias flag
 * last.
 */
#include "startup/portable/settings_values.h"

#include <cmath>

#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"

namespace startup {

std::int16_t setting_from_text(std::string_view stored, std::int16_t fallback) {
  if (stored.empty()) return fallback;
  // Floor rounds towards minus infinity, so -2.5 gives -3, not -2.
  return runtime::to_int16(std::floor(runtime::parse_number(stored)));
}

void load_settings(SettingsRecord& settings, const SettingReader& read) {
  for (const SettingKey& key : kSettingKeys) {
    runtime::run_step([&] { settings.*key.field = setting_from_text(read(key.name), key.fallback); });
  }
  // Outside the guarded steps, so it also follows a kept value; a stored 2 counts as off.
  settings.AntiAliasOn = settings.AntiAliasValue == 1;
}

}  // namespace startup
