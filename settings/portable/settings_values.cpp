/*
 * Converts between the stored texts and the record, going through kSettingsInFileOrder both ways
 * and reaching each field through the member pointer in its key. Each key has its own run_step, so
 * one that throws does not end the loop.
 */
#include "settings/portable/settings_values.h"

#include <cmath>

#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"
#include "settings/portable/setting_keys.h"

namespace settings {

std::int16_t setting_from_text(std::string_view stored, std::int16_t fallback) {
  if (stored.empty()) return fallback;
  // Rounding down comes before the range check: 2.7 gives 2, -0.5 gives -1, and 32767.9 still fits
  // as 32767.
  return runtime::to_int16(std::floor(runtime::parse_number(stored)));
}

std::string setting_text(std::int16_t value) { return runtime::signed_number_text(value); }

bool anti_alias_on(std::int16_t anti_alias) { return anti_alias == 1; }

void load_settings(SettingsRecord& record, SettingsStore& store) {
  for (const Setting setting : kSettingsInFileOrder) {
    const SettingKey key = setting_key(setting);
    runtime::run_step([&] { record.*key.field = setting_from_text(store.read(key.section, key.name), key.fallback); });
  }
  // Worked out after the loop from whatever the field now holds, newly loaded or kept.
  record.AntiAliasOn = anti_alias_on(record.AntiAliasValue);
}

bool save_settings(const SettingsRecord& record, SettingsStore& store) {
  bool all_stored = true;
  for (const Setting setting : kSettingsInFileOrder) {
    const SettingKey key = setting_key(setting);
    bool stored = false;  // a store that throws stored nothing
    runtime::run_step([&] { stored = store.write(key.section, key.name, setting_text(record.*key.field)); });
    // The write has already run here, so an earlier failure cannot make && skip it.
    all_stored = all_stored && stored;
  }
  return all_stored;
}

}  // namespace settings
