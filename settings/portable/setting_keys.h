#pragma once
// Where each setting lives in the settings file and what it may hold.
//
// The file is an INI file in the system's ANSI code page with one section, "Section",
// and three keys whose names are Japanese; their Shift-JIS bytes are fixed here so the
// file stays the same whatever code page the program runs under.
#include <array>
#include <cstdint>
#include <string_view>

#include "settings/portable/settings_record.h"

namespace settings {

inline constexpr std::string_view kSettingsSection = "Section";
inline constexpr std::string_view kSettingsFileName = "Vortelo.ini";

// The values the dialog offers. A hand-edited file may hold others: they load as they are.
struct SettingRange {
  std::int16_t min, max;
};

struct SettingKey {
  std::string_view section;
  std::string_view name;  // Shift-JIS bytes
  std::int16_t fallback;  // when the key is missing or empty
  SettingRange range;
  std::int16_t SettingsRecord::*field;
};

// The one description of each setting's key. A switch, not a table read by position, so
// that a setting cannot be paired with another's key, and a new setting without a key is
// a warning.
constexpr SettingKey setting_key(Setting setting) {
  switch (setting) {
    case Setting::RotationSpeed:  // 回転速度
      return {kSettingsSection, "\x89\xf1\x93\x5d\x91\xac\x93\x78", 10, {1, 20}, &SettingsRecord::RotationSpeed};
    case Setting::RotationCount:  // 回転数
      return {kSettingsSection, "\x89\xf1\x93\x5d\x90\x94", 1, {1, 10}, &SettingsRecord::RotationCount};
    case Setting::AntiAliasValue:  // ｱﾝﾁｴｲﾘｱｽ
      return {kSettingsSection, "\xb1\xdd\xc1\xb4\xb2\xd8\xb1\xbd", 1, {0, 1}, &SettingsRecord::AntiAliasValue};
  }
  return {};
}

// The order in which the settings are loaded and written.
inline constexpr std::array<Setting, 3> kSettingsInFileOrder{Setting::RotationSpeed, Setting::RotationCount,
                                                             Setting::AntiAliasValue};

// The path of the settings file for a program folder as the platform reports it. A folder
// in a drive's root already ends in a backslash, and the path then holds two.
template <class String>
String settings_path(const String& folder) {
  String path = folder;
  path += '\\';
  path.append(kSettingsFileName.begin(), kSettingsFileName.end());
  return path;
}

}  // namespace settings
