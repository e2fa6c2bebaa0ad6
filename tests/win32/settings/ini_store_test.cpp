// The settings file through the real profile functions: files as a Japanese system writes
// them (Shift-JIS key names, CRLF), read beside the program under code page 932 and, in a
// second run of this test, under the C locale.
#include "settings/win32/ini_settings_store.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/win32/program.h"
#include "runtime/win32/text.h"
#include "settings/portable/settings_values.h"
#include "tests/support/settings_in_memory.h"
#include "tests/support/win32/scoped_file.h"

namespace settings {
namespace {

const std::string& kSpeed = test_support::kSpeedKey;
const std::string& kCount = test_support::kCountKey;
const std::string& kAnti = test_support::kAntiKey;

std::wstring settings_beside_program() { return runtime::program_folder() + L"\\Vortelo.ini"; }

std::string file_of(const std::string& speed, const std::string& count, const std::string& anti) {
  return "[Section]\r\n" + kSpeed + "=" + speed + "\r\n" + kCount + "=" + count + "\r\n" + kAnti + "=" +
         anti + "\r\n";
}

// The record as the program loads it from the file beside it.
SettingsRecord loaded() {
  SettingsRecord record;
  IniSettingsStore store;
  load_settings(record, store);
  return record;
}

SettingsRecord loaded_from(const std::string& bytes) {
  test_support::ScopedFile file(settings_beside_program(), bytes);
  return loaded();
}

struct Loaded {
  std::int16_t speed, count, anti;
  bool anti_on;
};

void expect_settings(const SettingsRecord& got, Loaded want, const std::string& what) {
  EXPECT_EQ(got.RotationSpeed, want.speed) << what;
  EXPECT_EQ(got.RotationCount, want.count) << what;
  EXPECT_EQ(got.AntiAliasValue, want.anti) << what;
  EXPECT_EQ(got.AntiAliasOn, want.anti_on) << what;
}

TEST(LoadSettings, NoFileGivesTheDefaults) {
  test_support::ScopedFile absent(settings_beside_program());
  expect_settings(loaded(), {10, 1, 1, true}, "no settings file");
  EXPECT_FALSE(absent.exists()) << "reading must not create the file";
}

TEST(LoadSettings, StoredTextsAndWhatTheyLoadAs) {
  const struct {
    std::string speed, count, anti;
    Loaded want;
  } cases[] = {
      {" 7", " 3", " 0", {7, 3, 0, false}},       // as the dialog writes them
      {"abc", "70000", "2", {0, 0, 2, false}},    // not a number, out of range, not 1
      {"7.9", "-0.5", "1", {7, -1, 1, true}},     // rounded down
      {"", "", "", {10, 1, 1, true}},             // empty values take the defaults
      {"  12  ", "1e1", "1.0", {12, 10, 1, true}},
  };
  for (const auto& c : cases) {
    expect_settings(loaded_from(file_of(c.speed, c.count, c.anti)), c.want,
                    "speed '" + c.speed + "' count '" + c.count + "' anti '" + c.anti + "'");
  }
}

TEST(LoadSettings, HandEditedFilesNeverBreakLoading) {
  const struct {
    const char* what;
    std::string bytes;
    Loaded want;
  } cases[] = {
      {"binary junk", std::string("\x00\xff\x89[\r\n=\x01\x02", 10) + std::string(3000, '\x81'), {10, 1, 1, true}},
      {"no section", kSpeed + "=5\r\n", {10, 1, 1, true}},
      {"duplicate keys: the first counts", "[Section]\r\n" + kSpeed + "=5\r\n" + kSpeed + "=6\r\n", {5, 1, 1, true}},
      {"huge values", file_of(std::string(250, '9'), "-1e308", "1e400"), {0, 0, 0, false}},
      {"other section", "[Other]\r\n" + kSpeed + "=5\r\n", {10, 1, 1, true}},
      {"LF line ends", "[Section]\n" + kSpeed + "=4\n", {4, 1, 1, true}},
  };
  for (const auto& c : cases) expect_settings(loaded_from(c.bytes), c.want, c.what);
}

TEST(ReadIni, CutsValuesToTheirFirst255Bytes) {
  // "7", 254 blanks, "x": only the cut to 255 bytes drops the x that makes it no number.
  test_support::ScopedFile file(settings_beside_program(),
                                "[Section]\r\n" + kSpeed + "=7" + std::string(254, ' ') + "x\r\n" + kCount +
                                    "=" + std::string(300, 'z') + "\r\n");
  const std::string path = settings_file();
  EXPECT_EQ(ReadIni("Section", kCount, path), std::string(255, 'z'));
  EXPECT_EQ(loaded().RotationSpeed, 7);
}

TEST(WriteIni, WritesAFileTheProgramAndAJapaneseSystemRead) {
  test_support::ScopedFile file(settings_beside_program());
  const std::string path = settings_file();
  WriteIni("Section", kSpeed, " 15", path);
  WriteIni("Section", kCount, " 4", path);
  WriteIni("Section", kAnti, " 0", path);
  ASSERT_TRUE(file.exists());

  const std::string bytes = file.read();
  EXPECT_NE(bytes.find("[Section]\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find(kSpeed + "="), std::string::npos) << "the key must be stored as Shift-JIS";
  EXPECT_NE(bytes.find(kAnti + "="), std::string::npos);

  expect_settings(loaded(), {15, 4, 0, false}, "after WriteIni");
}

TEST(WriteIni, SectionAndKeyAreCutTo128Bytes) {
  test_support::ScopedFile file(settings_beside_program());
  const std::string path = settings_file();
  const std::string long_key(200, 'k');
  WriteIni("Section", long_key, "v", path);
  EXPECT_EQ(ReadIni("Section", long_key.substr(0, 128), path), "v");
}

TEST(SettingsFile, IsBesideTheProgram) {
  EXPECT_EQ(settings_file(), runtime::to_ansi(settings_beside_program()));
  EXPECT_EQ(IniSettingsStore().location(), settings_beside_program());
}

// The program's whole write, through the store the dialog is given: the file holds the
// three keys in order (the profile writer drops the sign place's blank) and loads back.
TEST(IniSettingsStore, SavedSettingsMakeTheFileAndLoadBack) {
  test_support::ScopedFile file(settings_beside_program());
  IniSettingsStore store;
  ASSERT_TRUE(save_settings({15, 4, 0, false}, store));
  EXPECT_EQ(file.read(), file_of("15", "4", "0"));
  expect_settings(loaded(), {15, 4, 0, false}, "after save_settings");
}

}  // namespace
}  // namespace settings
