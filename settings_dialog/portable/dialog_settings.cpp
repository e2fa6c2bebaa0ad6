/*
 * Pairs each dialog value with its setting and its text, in writing order, and derives the
 * anti-alias row and toggle from a comparison with 1.
 */
#include "settings_dialog/portable/dialog_settings.h"

#include "runtime/portable/conversions.h"

namespace settings_dialog {

std::array<SettingText, 3> settings_to_store(int speed, int count, int anti_alias) {
  // A speed of 10 is stored as a blank followed by 10.
  return {{{Setting::RotationSpeed, runtime::signed_number_text(speed)},
           {Setting::RotationCount, runtime::signed_number_text(count)},
           {Setting::AntiAliasValue, runtime::signed_number_text(anti_alias)}}};
}

int anti_alias_row(int anti_alias) { return anti_alias == 1 ? 1 : 0; }

std::int16_t anti_alias_after_press(std::int16_t anti_alias) { return anti_alias == 1 ? 0 : 1; }

}  // namespace settings_dialog
