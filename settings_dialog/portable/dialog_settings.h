#pragma once
// What the settings dialog edits and how it hands the result back.
//
// The dialog is given the loaded speed and count and the program's anti-alias value, which
// it flips in place. `Cmd_Set` passes every setting, changed or not, to a writer that the
// program supplies (it knows the settings file and its keys), in the order below; each
// value is its decimal digits after a sign place, as the settings file stores numbers.
//
// An anti-alias value other than 0 or 1 comes only from a hand-edited file. The saver
// takes it as off, so the dialog shows it as off, and a press turns it on; from there it
// alternates as usual.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace settings_dialog {

struct DialogSettings {
  std::int16_t RotationSpeed = 0;
  std::int16_t RotationCount = 0;
  std::int16_t& AntiAliasValue;  // the program's own record: toggles change it directly
};

enum class Setting { RotationSpeed, RotationCount, AntiAliasValue };  // the order of writing

// Stores one setting and tells whether it was stored; a failure never stops the others.
using SettingWriter = std::function<bool(Setting setting, std::string_view value_text)>;

struct SettingText {
  Setting setting;
  std::string text;
  friend bool operator==(const SettingText&, const SettingText&) = default;
};

// The three writes of `Cmd_Set`, in order.
std::array<SettingText, 3> settings_to_store(int speed, int count, int anti_alias);

// The anti-alias row shown as chosen: 1 (on) for 1, 0 (off) for any other value.
int anti_alias_row(int anti_alias);

// The value a press on either row leaves: 1 and 0 swap, any other value becomes 1.
std::int16_t anti_alias_after_press(std::int16_t anti_alias);

}  // namespace settings_dialog
