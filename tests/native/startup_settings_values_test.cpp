#include "startup/portable/settings_values.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/portable/conversions.h"

namespace startup {
namespace {

TEST(SettingFromText, StoredTextsAndTheirValues) {
  const struct { std::string stored; std::int16_t value; } cases[] = {
      {"", 10},  // empty: the key's fallback
      {" 7", 7}, {"7", 7}, {"7.9", 7}, {"-0.5", -1}, {"2", 2}, {"32767", 32767}, {"-32768", -32768},
      {"32767.9", 32767}, {"1e2", 100}, {" 10 ", 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(setting_from_text(c.stored, 10), c.value) << "for '" << c.stored << "'";
  }
}

TEST(SettingFromText, NotASixteenBitWholeNumberThrows) {
  for (const char* stored : {"abc", "70000", "32768", "-32768.5", "1e9", "7 8", "\x89\xf1"}) {
    EXPECT_THROW(setting_from_text(stored, 1), runtime::ConversionError) << "for '" << stored << "'";
  }
}

TEST(SettingsPath, FolderThenFileName) {
  EXPECT_EQ(settings_path(std::wstring(L"C:\\Savers")), L"C:\\Savers\\Vortelo.ini");
  EXPECT_EQ(settings_path(std::wstring(L"C:\\")), L"C:\\\\Vortelo.ini");
  EXPECT_EQ(settings_path(std::string("D:\\x")), "D:\\x\\Vortelo.ini");
}

}  // namespace
}  // namespace startup
