#pragma once
// The settings record and the rules that turn the settings file's texts into it.
//
// The file is an INI file in the system's ANSI code page with one section, "Section",
// and three keys whose names are Japanese; their Shift-JIS bytes are fixed here so the
// file stays the same whatever code page the program runs under.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace startup {

struct SettingsRecord {
  std::int16_t RotationSpeed = 0;   // degrees per frame
  std::int16_t RotationCount = 0;   // full turns before the disks move
  std::int16_t AntiAliasValue = 0;  // as stored: 1 on, 0 off
  bool AntiAliasOn = false;         // AntiAliasValue == 1, worked out once at load
};

struct SettingKey {
  std::string_view name;  // Shift-JIS bytes
  std::int16_t fallback;  // when the key is missing or empty
  std::int16_t SettingsRecord::*field;
};

inline constexpr std::string_view kSettingsSection = "Section";
inline constexpr std::string_view kSettingsFileName = "Vortelo.ini";

// In load order.
inline constexpr std::array<SettingKey, 3> kSettingKeys{{
    {"\x89\xf1\x93\x5d\x91\xac\x93\x78", 10, &SettingsRecord::RotationSpeed},  // 回転速度
    {"\x89\xf1\x93\x5d\x90\x94", 1, &SettingsRecord::RotationCount},           // 回転数
    {"\xb1\xdd\xc1\xb4\xb2\xd8\xb1\xbd", 1, &SettingsRecord::AntiAliasValue},  // ｱﾝﾁｴｲﾘｱｽ
}};

// The value a stored text gives: the fallback for an empty text; otherwise the number it
// spells rounded down. Throws runtime::ConversionError when the text is not a number or
// the whole number leaves the signed 16-bit range.
std::int16_t setting_from_text(std::string_view stored, std::int16_t fallback);

// Reads the text stored under a key (Shift-JIS bytes) of the settings file's section;
// empty when there is none. It may throw: that key's step is then skipped.
using SettingReader = std::function<std::string(std::string_view key)>;

// Fills `settings` key by key in load order, each key on its own: a key whose text cannot
// be read, or is not a signed 16-bit whole number, keeps its field as it was. Then
// AntiAliasOn = (AntiAliasValue = 1).
void load_settings(SettingsRecord& settings, const SettingReader& read);

// The path of the settings file for a program folder as the platform reports it. A folder
// in a drive's root already ends in a backslash, and the path then holds two.
template <class String>
String settings_path(const String& folder) {
  String path = folder;
  path += '\\';
  path.append(kSettingsFileName.begin(), kSettingsFileName.end());
  return path;
}

}  // namespace startup
