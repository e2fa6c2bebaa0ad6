#pragma once
// What the settings dialog edits and how it hands the result back.
//
// The dialog is given the loaded speed and count and the program's anti-alias value, which
// it flips in place. `Cmd_Set` passes every setting, changed or not, to a writer that the
// program supplies (it knows the settings file and its keys), in the order below; each
// value is its decimal digits after a sign place, as the settings file stores numbers.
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

// Stores one setting; a failure is its own business and never stops the others.
using SettingWriter = std::function<void(Setting setting, std::string_view value_text)>;

struct SettingText {
  Setting setting;
  std::string text;
  friend bool operator==(const SettingText&, const SettingText&) = default;
};

// The three writes of `Cmd_Set`, in order.
std::array<SettingText, 3> settings_to_store(int speed, int count, int anti_alias);

}  // namespace settings_dialog
