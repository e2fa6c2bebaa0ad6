#pragma once
// The rules between the settings file's texts and the record: reading a whole record,
// writing one back, and the conversions of a single value each way.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/portable/settings_record.h"
#include "settings/portable/settings_store.h"

namespace settings {

// The value a stored text gives: the fallback for an empty text; otherwise the number it
// spells rounded down. Throws runtime::ConversionError when the text is not a number or
// the whole number leaves the signed 16-bit range.
std::int16_t setting_from_text(std::string_view stored, std::int16_t fallback);

// A value as the settings file stores it: its decimal digits after a sign place (a blank
// for zero and positive values).
std::string setting_text(std::int16_t value);

// Whether an anti-alias value means on: only 1 does, so a hand-edited value is off.
bool anti_alias_on(std::int16_t anti_alias);

// Fills `record` key by key in file order, each key on its own: a key whose text cannot
// be read, or is not a signed 16-bit whole number, keeps its field as it was. Then
// AntiAliasOn = (AntiAliasValue = 1).
void load_settings(SettingsRecord& record, SettingsStore& store);

// Writes the three values of `record` in file order, every one even after a failure, and
// tells whether all were stored.
bool save_settings(const SettingsRecord& record, SettingsStore& store);

}  // namespace settings
