/*
 * Checks how the startup code reads its three settings: setting_from_text converts one stored
 * text, and load_settings asks a reader function for each key and fills a SettingsRecord.
 * FileInMemory plays the settings file, hands out that reader and logs the keys asked for. There
 * is no writing here, only loading and the path of the file.
 */
#include "startup/portable/settings_values.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/portable/conversions.h"

namespace startup {
namespace {

TEST(SettingFromText, StoredTextsAndTheirValues) {
  const struct { std::string stored; std::int16_t value; } cases[] = {
      {"", 10},  // empty: the key's fallback
      {" 7", 7}, {"7", 7}, {"7.9", 7}, {"-0.5", -1}, {"2", 2}, {"32767", 32767}, {"-32768", -32768},
      {"32767.9", 32767}, {"1e2", 100}, {" 10 ", 10},
  };
  // The fallback of 10 is used for empty text alone; text that is present but not a number throws
  // instead.
  for (const auto& c : cases) {
    EXPECT_EQ(setting_from_text(c.stored, 10), c.value) << "for '" << c.stored << "'";
  }
}

TEST(SettingFromText, NotASixteenBitWholeNumberThrows) {
  // The limit applies to the number after rounding down, so -32768.5 becomes -32769 and throws,
  // while 32767.9 in the test above is accepted.
  for (const char* stored : {"abc", "70000", "32768", "-32768.5", "1e9", "7 8", "\x89\xf1"}) {
    EXPECT_THROW(setting_from_text(stored, 1), runtime::ConversionError) << "for '" << stored << "'";
  }
}

// A settings file held in memory: key bytes to stored text; a missing key reads empty, as
// the profile functions answer. A key listed in `unreadable` throws instead.
struct FileInMemory {
  // std::less<> lets the reader look up a std::string_view without first building a std::string.
  std::map<std::string, std::string, std::less<>> stored;
  std::set<std::string, std::less<>> unreadable;
  std::vector<std::string> asked;

  // The returned function holds a pointer to this object, so the object must stay alive and in
  // place while the reader is in use.
  SettingReader reader() {
    return [this](std::string_view key) {
      // Logged before the throw below, so that unreadable keys are counted among those asked for.
      asked.emplace_back(key);
      if (unreadable.count(key)) throw std::runtime_error("unreadable");
      const auto found = stored.find(key);
      return found == stored.end() ? std::string() : found->second;
    };
  }
};

const std::string kSpeed = "\x89\xf1\x93\x5d\x91\xac\x93\x78";  // 回転速度
const std::string kCount = "\x89\xf1\x93\x5d\x90\x94";          // 回転数
const std::string kAnti = "\xb1\xdd\xc1\xb4\xb2\xd8\xb1\xbd";   // ｱﾝﾁｴｲﾘｱｽ

// Expected fields after loading; anti_on is true only when the anti-alias value is 1.
struct Loaded {
  std::int16_t speed, count, anti;
  bool anti_on;
};

TEST(LoadSettings, DefaultsAndEveryFallback) {
  const struct {
    const char* what;
    std::map<std::string, std::string, std::less<>> stored;
    std::set<std::string, std::less<>> unreadable;
    // Starting values differ from the fallbacks where it matters: speed 9 kept after an unreadable
    // key can't be mistaken for the fallback 10.
    SettingsRecord before;
    Loaded want;
  } cases[] = {
      {"no file", {}, {}, {}, {10, 1, 1, true}},
      {"empty values", {{kSpeed, ""}, {kCount, ""}, {kAnti, ""}}, {}, {}, {10, 1, 1, true}},
      {"as the dialog writes them", {{kSpeed, " 20"}, {kCount, " 10"}, {kAnti, " 0"}}, {}, {}, {20, 10, 0, false}},
      {"not numbers keep the fields", {{kSpeed, "abc"}, {kCount, "70000"}, {kAnti, "x"}}, {}, {3, 4, 1, true},
       {3, 4, 1, true}},
      {"fresh fields stay 0", {{kSpeed, "abc"}, {kCount, "70000"}, {kAnti, "1e9"}}, {}, {}, {0, 0, 0, false}},
      {"anti-alias 2 is off", {{kAnti, "2"}}, {}, {}, {10, 1, 2, false}},
      {"rounded down", {{kSpeed, "7.9"}, {kCount, "-0.5"}, {kAnti, "1.99"}}, {}, {}, {7, -1, 1, true}},
      {"an unreadable key is skipped alone", {{kCount, "5"}}, {kSpeed}, {9, 0, 0, false}, {9, 5, 1, true}},
      // AntiAliasOn follows the value however it was reached, also a kept one.
      {"kept anti-alias decides", {}, {kAnti}, {0, 0, 1, false}, {10, 1, 1, true}},
  };
  for (const auto& c : cases) {
    // The third member, the log of asked keys, starts empty for each case.
    FileInMemory file{c.stored, c.unreadable, {}};
    SettingsRecord settings = c.before;
    // load_settings catches what the reader or the conversion throws for one key and goes on, so a
    // bad speed still lets the count load.
    load_settings(settings, file.reader());
    EXPECT_EQ(settings.RotationSpeed, c.want.speed) << c.what;
    EXPECT_EQ(settings.RotationCount, c.want.count) << c.what;
    EXPECT_EQ(settings.AntiAliasValue, c.want.anti) << c.what;
    EXPECT_EQ(settings.AntiAliasOn, c.want.anti_on) << c.what;
    // Exactly three entries in this order: each key is asked for once, whether or not the ones
    // before it failed.
    EXPECT_EQ(file.asked, (std::vector<std::string>{kSpeed, kCount, kAnti})) << c.what << ": keys in load order";
  }
}

TEST(SettingsPath, FolderThenFileName) {
  EXPECT_EQ(settings_path(std::wstring(L"C:\\Savers")), L"C:\\Savers\\Vortelo.ini");
  // The folder's own trailing backslash is kept and another is added, so a drive root yields a
  // doubled separator.
  EXPECT_EQ(settings_path(std::wstring(L"C:\\")), L"C:\\\\Vortelo.ini");
  EXPECT_EQ(settings_path(std::string("D:\\x")), "D:\\x\\Vortelo.ini");
}

}  // namespace
}  // namespace startup
