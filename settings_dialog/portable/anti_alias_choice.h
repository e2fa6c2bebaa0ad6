#pragma once
// How the settings dialog shows the anti-alias value and what a press on it leaves.
//
// An anti-alias value other than 0 or 1 comes only from a hand-edited file. The saver
// takes it as off, so the dialog shows it as off, and a press turns it on; from there it
// alternates as usual.
#include <cstdint>

namespace settings_dialog {

// The anti-alias row shown as chosen: 1 (on) for 1, 0 (off) for any other value.
int anti_alias_row(std::int16_t anti_alias);

// The value a press on either row leaves: 1 and 0 swap, any other value becomes 1.
std::int16_t anti_alias_after_press(std::int16_t anti_alias);

}  // namespace settings_dialog
