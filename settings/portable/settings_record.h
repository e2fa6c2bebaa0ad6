#pragma once
// The three settings as the program holds them for the whole run.
#include <cstdint>

namespace settings {

struct SettingsRecord {
  std::int16_t RotationSpeed = 0;   // degrees per frame
  std::int16_t RotationCount = 0;   // full turns before the disks move
  std::int16_t AntiAliasValue = 0;  // as stored: 1 on, 0 off
  bool AntiAliasOn = false;         // AntiAliasValue == 1, worked out once at load
};

// Each setting of the record that the settings file keeps.
enum class Setting { RotationSpeed, RotationCount, AntiAliasValue };

}  // namespace settings
