/*
 * Checks how the three settings travel between stored text and a SettingsRecord. setting_key
 * supplies each setting's key, fallback, range and field; setting_from_text turns text into a
 * number; load_settings and save_settings run through all three against a store. The stores here
 * live in memory or fail on purpose, and they log the keys and texts they are given, so that order
 * and failures can be compared too.
 */
#include "settings/portable/settings_values.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/portable/conversions.h"
#include "settings/portable/setting_keys.h"
#include "tests/support/settings_in_memory.h"

namespace settings {
namespace {

using test_support::kAntiKey;
using test_support::kCountKey;
using test_support::kSpeedKey;
using test_support::SettingsInMemory;
using test_support::StoredText;

TEST(SettingKeys, EachSettingItsKeyFallbackRangeAndField) {
  const struct {
    Setting setting;
    std::string name;
    std::int16_t fallback;
    std::int16_t min, max;
    // A pointer to member, so the table can name which field of the record a setting belongs to.
    std::int16_t SettingsRecord::*field;
  } cases[] = {
      {Setting::RotationSpeed, kSpeedKey, 10, 1, 20, &SettingsRecord::RotationSpeed},
      {Setting::RotationCount, kCountKey, 1, 1, 10, &SettingsRecord::RotationCount},
      {Setting::AntiAliasValue, kAntiKey, 1, 0, 1, &SettingsRecord::AntiAliasValue},
  };
  for (const auto& c : cases) {
    const SettingKey key = setting_key(c.setting);
    EXPECT_EQ(key.section, "Section") << c.name;
    EXPECT_EQ(key.name, c.name);
    EXPECT_EQ(key.fallback, c.fallback) << c.name;
    EXPECT_EQ(key.range.min, c.min) << c.name;
    EXPECT_EQ(key.range.max, c.max) << c.name;
    EXPECT_TRUE(key.field == c.field) << c.name;
  }
}

TEST(SettingFromText, StoredTextsAndTheirValues) {
  // Fractions round down, not toward zero: 7.9 gives 7 and -0.5 gives -1. The range check comes
  // after the rounding, which is why 32767.9 still fits as 32767.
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
  // -32768.5 rounds down to -32769, one below the smallest sixteen-bit value, so it throws
  // although dropping the fraction would have fitted.
  for (const char* stored : {"abc", "70000", "32768", "-32768.5", "1e9", "7 8", "\x89\xf1"}) {
    EXPECT_THROW(setting_from_text(stored, 1), runtime::ConversionError) << "for '" << stored << "'";
  }
}

// The expected record after loading, with anti_on listed separately because it is derived from the
// anti-alias value and not read from the store.
struct Loaded {
  std::int16_t speed, count, anti;
  bool anti_on;
};

TEST(LoadSettings, DefaultsAndEveryFallback) {
  const struct {
    const char* what;
    std::map<std::string, std::string, std::less<>> stored;
    std::set<std::string, std::less<>> unreadable;
    // The record's content before loading shows what survives: a key that throws or does not
    // convert leaves its field alone, while an empty text replaces it with the fallback.
    SettingsRecord before;
    Loaded want;
  } cases[] = {
      {"no file", {}, {}, {}, {10, 1, 1, true}},
      {"empty values", {{kSpeedKey, ""}, {kCountKey, ""}, {kAntiKey, ""}}, {}, {}, {10, 1, 1, true}},
      {"as the dialog writes them", {{kSpeedKey, " 20"}, {kCountKey, " 10"}, {kAntiKey, " 0"}}, {}, {},
       {20, 10, 0, false}},
      {"not numbers keep the fields", {{kSpeedKey, "abc"}, {kCountKey, "70000"}, {kAntiKey, "x"}}, {}, {3, 4, 1, true},
       {3, 4, 1, true}},
      {"fresh fields stay 0", {{kSpeedKey, "abc"}, {kCountKey, "70000"}, {kAntiKey, "1e9"}}, {}, {}, {0, 0, 0, false}},
      {"anti-alias 2 is off", {{kAntiKey, "2"}}, {}, {}, {10, 1, 2, false}},
      {"rounded down", {{kSpeedKey, "7.9"}, {kCountKey, "-0.5"}, {kAntiKey, "1.99"}}, {}, {}, {7, -1, 1, true}},
      {"an unreadable key is skipped alone", {{kCountKey, "5"}}, {kSpeedKey}, {9, 0, 0, false}, {9, 5, 1, true}},
      // AntiAliasOn follows the value however it was reached, also a kept one.
      {"kept anti-alias decides", {}, {kAntiKey}, {0, 0, 1, false}, {10, 1, 1, true}},
  };
  for (const auto& c : cases) {
    SettingsInMemory file;
    file.stored = c.stored;
    file.unreadable = c.unreadable;
    // Each case loads into its own copy, so nothing carries over between rows. The loaded values
    // are not held to the key's range: a count of -1 and an anti-alias value of 2 come through as
    // they are.
    SettingsRecord settings = c.before;
    load_settings(settings, file);
    EXPECT_EQ(settings.RotationSpeed, c.want.speed) << c.what;
    EXPECT_EQ(settings.RotationCount, c.want.count) << c.what;
    EXPECT_EQ(settings.AntiAliasValue, c.want.anti) << c.what;
    EXPECT_EQ(settings.AntiAliasOn, c.want.anti_on) << c.what;
    // The store logs a key before it throws, so an unreadable key appears here too, and the list
    // proves that loading went on to the keys after it.
    EXPECT_EQ(file.asked, (std::vector<std::string>{kSpeedKey, kCountKey, kAntiKey})) << c.what << ": keys in load order";
  }
}

TEST(SaveSettings, SpeedCountAntiAliasEachAfterASignPlace) {
  SettingsInMemory file;
  EXPECT_TRUE(save_settings({20, 1, 0, true}, file));
  // A value of zero or more gets a leading space where a minus sign would stand, so 20 is stored
  // as " 20" while -3 is stored without a space. Reading skips the space again.
  const std::vector<StoredText> expected{
      {"Section", kSpeedKey, " 20"},
      {"Section", kCountKey, " 1"},
      {"Section", kAntiKey, " 0"},
  };
  EXPECT_EQ(file.written, expected) << "AntiAliasOn is never stored";
  // A hand-edited anti-alias value is written back as it stands.
  SettingsInMemory hand_edited;
  save_settings({1, 10, -3, false}, hand_edited);
  EXPECT_EQ(hand_edited.written.at(2).text, "-3");
}

// A setting that cannot be stored, or whose store throws, is reported, and never stops the
// settings after it from being written.
TEST(SaveSettings, EveryValueIsTriedAndAFailureIsReported) {
  // A store whose first write throws. It logs the key before throwing, so tried shows whether the
  // two later settings were still attempted.
  struct Failing final : SettingsStore {
    std::vector<std::string> tried;
    std::string read(std::string_view, std::string_view) override { return {}; }
    bool write(std::string_view, std::string_view key, std::string_view) override {
      tried.emplace_back(key);
      if (key == kSpeedKey) throw std::runtime_error("disk gone");
      return true;
    }
    std::wstring location() const override { return {}; }
  };
  Failing throwing;
  // One failure makes the result false even though the other two writes succeed.
  EXPECT_FALSE(save_settings({10, 1, 1, true}, throwing));
  EXPECT_EQ(throwing.tried, (std::vector<std::string>{kSpeedKey, kCountKey, kAntiKey}));

  // Each key is refused in turn, so a failure at the start, in the middle or at the end must all
  // show in the result.
  for (const std::string& refused : {kSpeedKey, kCountKey, kAntiKey}) {
    SettingsInMemory file;
    file.refused = {refused};
    EXPECT_FALSE(save_settings({10, 1, 1, true}, file)) << "refused " << refused;
    // The store logs a write before refusing it, so three entries mean that every setting was
    // tried.
    EXPECT_EQ(file.written.size(), 3u) << "refused " << refused;
  }
}

// What the dialog writes loads back as the same record, for every value a field can hold
// at its ends and in between.
TEST(SaveSettings, WhatIsWrittenLoadsBackUnchanged) {
  for (const std::int16_t value : {std::int16_t{-32768}, std::int16_t{-1}, std::int16_t{0}, std::int16_t{1},
                                   std::int16_t{2}, std::int16_t{20}, std::int16_t{32767}}) {
    SettingsInMemory file;
    // The flag is set to what loading will derive, true for 1 alone, since it is not stored and
    // could not come back otherwise.
    const SettingsRecord written{value, value, value, value == 1};
    ASSERT_TRUE(save_settings(written, file));
    SettingsRecord loaded;
    load_settings(loaded, file);
    EXPECT_EQ(loaded.RotationSpeed, value);
    EXPECT_EQ(loaded.RotationCount, value);
    EXPECT_EQ(loaded.AntiAliasValue, value);
    EXPECT_EQ(loaded.AntiAliasOn, value == 1) << value;
  }
}

// The separator is added without looking at the end of the folder, so a drive root ends up with
// two backslashes. Wide and narrow strings both work, and each gives back its own kind.
TEST(SettingsPath, FolderThenFileName) {
  EXPECT_EQ(settings_path(std::wstring(L"C:\\Savers")), L"C:\\Savers\\Vortelo.ini");
  EXPECT_EQ(settings_path(std::wstring(L"C:\\")), L"C:\\\\Vortelo.ini");
  EXPECT_EQ(settings_path(std::string("D:\\x")), "D:\\x\\Vortelo.ini");
}

}  // namespace
}  // namespace settings
