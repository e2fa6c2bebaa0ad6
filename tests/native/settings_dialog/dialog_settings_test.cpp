#include "settings_dialog/portable/dialog_settings.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

TEST(SettingsToStore, SpeedCountAntiAliasEachAfterASignPlace) {
  const std::array<SettingText, 3> expected{{
      {Setting::RotationSpeed, " 20"},
      {Setting::RotationCount, " 1"},
      {Setting::AntiAliasValue, " 0"},
  }};
  EXPECT_EQ(settings_to_store(20, 1, 0), expected);
  // A hand-edited anti-alias value is written back as it stands.
  EXPECT_EQ(settings_to_store(1, 10, -3)[2].text, "-3");
}

}  // namespace
}  // namespace settings_dialog
