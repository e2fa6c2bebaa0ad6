/*
 * Picks the shown row and the next value by comparing with 1 alone: a stored 5 shows row 0 and
 * becomes 1 when pressed.
 */
#include "settings_dialog/portable/anti_alias_choice.h"

#include "settings/portable/settings_values.h"

namespace settings_dialog {

int anti_alias_row(std::int16_t anti_alias) { return settings::anti_alias_on(anti_alias) ? 1 : 0; }

std::int16_t anti_alias_after_press(std::int16_t anti_alias) { return anti_alias == 1 ? 0 : 1; }

}  // namespace settings_dialog
