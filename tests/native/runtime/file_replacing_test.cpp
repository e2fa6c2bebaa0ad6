/*
 * Checks that a file is written by making a temporary one in the target's folder and putting it in
 * the target's place, so that a refusal or failure leaves the folder as it was. Each fixture test
 * works in its own folder, then compares the names and contents left there. Tests that need to
 * steer or count the temporary names pass their own name source, which is called with the longest
 * length allowed. The remaining tests check the temporary names themselves and the recognition of
 * Windows device names.
 */
#include "runtime/portable/file_replacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/portable/device_names.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace runtime {
namespace {

// Gives each test an empty folder named after it, so tests don't see each other's files, and a
// short content, "new", to write.
class FileReplacing : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(testing::TempDir()) /
              (std::string("file_replacing_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left the folder behind, and its files would upset the
    // checks of names().
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path path(const char* name) const { return folder_ / name; }
  std::filesystem::path path(const std::string& name) const { return folder_ / name; }

  // Directory order is unspecified, so a test that expects several names has to sort them first.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) found.push_back(entry.path().filename().string());
    return found;
  }

  static std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Random temporary names, counted in names_asked_.
  TemporaryNames counted_names() {
    // The counter rises before use, so successive calls pass different bits. The function returned
    // holds a pointer to the fixture and must not outlive it.
    return [this](std::size_t longest) { return temporary_name(std::uint64_t(++names_asked_) * 0x9E3779B97F4A7C15, longest); };
  }

  std::filesystem::path folder_;
  const std::vector<std::uint8_t> bytes_{'n', 'e', 'w'};
  int names_asked_ = 0;
};

TEST_F(FileReplacing, PutsTheBytesInTheFilesPlaceAndLeavesNothingElse) {
  // The old text is longer than the new, so writing over it in place without cutting it would
  // leave a tail.
  std::ofstream(path("out.bmp")) << "an older and longer file";
  ASSERT_TRUE(write_file_replacing(path("out.bmp").native(), bytes_));
  EXPECT_EQ(text_of(path("out.bmp")), "new");
  EXPECT_EQ(names(), std::vector<std::string>{"out.bmp"});
}

TEST_F(FileReplacing, RefusesWhatNamesNoFileAndCreatesNothing) {
  const struct {
    const char* what;
    NativePath name;
  } cases[] = {
      {"an empty name", NativePath()},
      {"a name ending in a separator", (path("sub") / "").native()},
      {"a name holding a NUL", path("out.bmp").native() + NativePath{'\0', 'x'}},
  };
  // The folder has to exist, or the name ending in a separator could fail merely because its
  // folder is missing.
  std::filesystem::create_directory(folder_ / "sub");
  for (const auto& c : cases) {
    EXPECT_FALSE(write_file_replacing(c.name, bytes_)) << c.what;
  }
  // Had the third name been cut at its NUL, "out.bmp" would appear here.
  EXPECT_EQ(names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "sub"));
}

// A folder is not replaced: it stays, and nothing is made for it.
TEST_F(FileReplacing, AFailedRenameRemovesOnlyItsOwnFile) {
  std::filesystem::create_directory(folder_ / "taken");
  std::ofstream(folder_ / "taken" / "inside") << "kept";
  EXPECT_FALSE(write_file_replacing(path("taken").native(), bytes_));
  EXPECT_EQ(names(), std::vector<std::string>{"taken"});
  EXPECT_EQ(text_of(folder_ / "taken" / "inside"), "kept");
}

// The folder appears in the target's place after the checks, while the new file is made:
// putting the new file there fails, and only the new file goes.
TEST_F(FileReplacing, ATargetThatBecomesAFolderKeepsItsPlace) {
  const auto name_source = [&](std::size_t) {
    // Creating folders that already exist is no error, so this source may be asked more than once.
    std::filesystem::create_directories(folder_ / "late" / "inside");
    return NativePath(path("made.tmp").filename().native());
  };
  EXPECT_FALSE(write_file_replacing(path("late").native(), bytes_, name_source));
  // The absence of "made.tmp" shows that the temporary file was removed after the failure.
  EXPECT_EQ(names(), std::vector<std::string>{"late"});
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "late" / "inside"));
}

TEST_F(FileReplacing, PassesOverTakenTemporaryNamesUpToABound) {
  std::ofstream(path("~taken1")) << "one";
#ifdef _WIN32
  std::ofstream(path("~taken2")) << "two";
  const std::vector<std::string> others{"out.bmp", "~taken1", "~taken2"};
#else
  // A link planted at a temporary name is neither followed nor replaced.
  std::ofstream(path("precious")) << "two";
  std::filesystem::create_symlink(path("precious"), path("~taken2"));
  const std::vector<std::string> others{"out.bmp", "precious", "~taken1", "~taken2"};
#endif
  std::ofstream(path("out.bmp")) << "old";
  // The taken names first, then fresh ones (a platform may ask for more than one name).
  std::size_t asked = 0;
  const auto taken_first = [&](std::size_t) {
    // Turns 0 and 1 give "~taken1" and "~taken2"; from turn 2 on the names are free, beginning
    // with "~fresh2".
    const std::size_t turn = asked++;
    const std::string name = turn < 2 ? "~taken" + std::to_string(turn + 1) : "~fresh" + std::to_string(turn);
    return NativePath(path(name).filename().native());
  };
  ASSERT_TRUE(write_file_replacing(path("out.bmp").native(), bytes_, taken_first));
  // Two taken names and one free one make three requests the least possible.
  EXPECT_GE(asked, 3u);
  EXPECT_EQ(text_of(path("out.bmp")), "new");
  EXPECT_EQ(text_of(path("~taken1")), "one");
  EXPECT_EQ(text_of(path("~taken2")), "two");
  std::vector<std::string> left = names();
  // The tilde sorts after the letters, which gives the order in which the expected names are
  // listed.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, others);

  // Only taken names: it gives up, touching nothing.
  asked = 0;
  // Alternates between the two taken names without end, so only a limit in the writer can stop the
  // loop.
  const auto only_taken = [&](std::size_t) {
    return NativePath(path(asked++ % 2 == 0 ? "~taken1" : "~taken2").filename().native());
  };
  EXPECT_FALSE(write_file_replacing(path("out.bmp").native(), bytes_, only_taken));
  // The exact limit is left open: it must go beyond the two names that the first half needs passed
  // over, yet stay below 1000.
  EXPECT_GT(asked, 2u);
  EXPECT_LT(asked, 1000u);
  EXPECT_EQ(text_of(path("out.bmp")), "new");
  EXPECT_EQ(text_of(path("~taken1")), "one");
}

TEST(TemporaryName, IsATildeAndHexDigitsNoLongerThanTheTargetsName) {
  // Digits are taken from the lowest four bits upward, so ...89ABCDEF reads "fedcba98". Eight
  // digits are the most used, which is why 255 and 9 give the same name; at length 1 the tilde
  // gives way to a digit.
  const std::uint64_t bits = 0x0123456789ABCDEF;
  const struct {
    std::size_t longest;
    const char* name;
  } cases[] = {
      {255, "~fedcba98"}, {9, "~fedcba98"}, {8, "~fedcba9"}, {2, "~f"}, {1, "f"},
  };
  for (const auto& c : cases) {
    const std::string expected = c.name;
    // Built from the characters one by one because NativePath may hold wide characters.
    EXPECT_EQ(temporary_name(bits, c.longest), NativePath(expected.begin(), expected.end())) << "longest " << c.longest;
  }
  EXPECT_NE(temporary_name(1, 9), temporary_name(2, 9));
}

// The temporary name is short and sits in the same folder, so a name as long as the
// system allows is written; the random names leave nothing behind.
TEST_F(FileReplacing, WritesNamesAsLongAsTheSystemAllows) {
#ifdef _WIN32
  // With the separator the full path comes to 256 characters, whatever the length of the folder's
  // own path.
  const std::size_t longest = 255 - folder_.native().size();  // the whole path under MAX_PATH (260)
#else
  const std::size_t longest = 255;  // NAME_MAX
#endif
  // Lengths 1 and 2 are the other extreme, where a temporary name no longer than the target's has
  // hardly any room.
  for (const std::size_t length : {std::size_t{1}, std::size_t{2}, longest - 1, longest}) {
    const std::string name(length, 'n');
    ASSERT_TRUE(write_file_replacing(path(name).native(), bytes_)) << "a name of " << length << " characters";
    EXPECT_EQ(text_of(path(name)), "new");
    // The first write made a new file; this one takes the path that replaces an existing one.
    EXPECT_TRUE(write_file_replacing(path(name).native(), bytes_)) << "replacing a name of " << length;
    EXPECT_EQ(names(), std::vector<std::string>{name});
    std::filesystem::remove(path(name));
  }
}

// Refused before anything is opened: no temporary name is even asked for.
TEST_F(FileReplacing, AReadOnlyFileIsNotReplaced) {
  std::ofstream(path("kept.bmp")) << "kept";
  std::filesystem::permissions(path("kept.bmp"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_FALSE(write_file_replacing(path("kept.bmp").native(), bytes_, counted_names()));
  EXPECT_EQ(names_asked_, 0);
  // Gives the permissions back before the file is read and the folder is removed.
  std::filesystem::permissions(path("kept.bmp"), std::filesystem::perms::owner_all);
  EXPECT_EQ(text_of(path("kept.bmp")), "kept");
  EXPECT_EQ(names(), std::vector<std::string>{"kept.bmp"});
}

#ifndef _WIN32
// A private file stays private; a new one gets the usual permissions, less the umask.
TEST_F(FileReplacing, TheNewFileHasThePermissionsOfTheFileItReplaces) {
  // Each mode lets the owner write, since a read-only target would be refused. Mode 0200 can't be
  // read by its owner, so replacing must not depend on reading the old file.
  for (const mode_t mode : {0600, 0640, 0604, 0660, 0200, 0755}) {
    std::ofstream(path("out.bmp")) << "old";
    // Set with chmod because the mode of a newly created file is reduced by the umask.
    ASSERT_EQ(::chmod(path("out.bmp").c_str(), mode), 0);
    ASSERT_TRUE(write_file_replacing(path("out.bmp").native(), bytes_)) << std::oct << mode;
    struct stat replaced {};
    ASSERT_EQ(::stat(path("out.bmp").c_str(), &replaced), 0);
    // The mask drops the file type bits and keeps the permission and special bits.
    EXPECT_EQ(replaced.st_mode & 07777, mode) << std::oct << "expected " << mode << ", got " << (replaced.st_mode & 07777);
    std::filesystem::remove(path("out.bmp"));
  }
  // The umask belongs to the whole process, so it is put back before any assertion can leave the
  // test. With 027 the usual 0666 becomes 0640.
  const mode_t umask_was = ::umask(027);
  const bool written = write_file_replacing(path("fresh.bmp").native(), bytes_);
  ::umask(umask_was);
  ASSERT_TRUE(written);
  struct stat fresh {};
  ASSERT_EQ(::stat(path("fresh.bmp").c_str(), &fresh), 0);
  EXPECT_EQ(fresh.st_mode & 07777, mode_t{0640}) << std::oct << "got " << (fresh.st_mode & 07777);
}
#endif

// The names Windows opens as devices, and those naming another file's stream, are refused
// there before anything is made; elsewhere they are names like any other.
TEST_F(FileReplacing, DeviceNamesAreRefusedWhereTheyNameDevices) {
#ifdef _WIN32
  const bool device_names = true;
#else
  const bool device_names = false;
#endif
  // The last name in the list refers to a stream of this file, so the file must exist and keep its
  // content.
  std::ofstream(path("picture.bmp")) << "kept";
  for (const char* name : {"NUL", "con.bmp", "Com1 .txt", "lpt9.", "aux.tar.gz", "picture.bmp:stream"}) {
    names_asked_ = 0;
    EXPECT_EQ(write_file_replacing(path(name).native(), bytes_, counted_names()), !device_names) << name;
    // Where devices exist the refusal must come before any temporary name is requested; elsewhere
    // at least one request shows that the normal path ran.
    EXPECT_EQ(names_asked_ == 0, device_names) << name << ": a temporary name was asked for";
  }
  EXPECT_EQ(text_of(path("picture.bmp")), "kept");
  // Only "picture.bmp" remains where the names are refused; elsewhere the six written files stand
  // beside it.
  EXPECT_EQ(names().size() == 1, device_names);
}

TEST(DeviceNames, AreTheDevicesWithAnyExtensionCaseAndTrailingBlanksOrDots) {
  const struct {
    const wchar_t* name;
    bool device;
  } cases[] = {
      {L"CON", true},         {L"con", true},          {L"Prn.txt", true},       {L"AUX.tar.gz", true},
      {L"nul", true},         {L"NUL.", true},         {L"nul ", true},          {L"NUL  .bmp", true},
      {L"COM1", true},        {L"com9.bmp", true},     {L"LPT1", true},          {L"lpt0", true},
      {L"COM¹", true},   {L"LPT³.x", true},  {L"CONIN$", true},        {L"conout$.txt", true},
      {L"CONSOLE", false},    {L"COM10", false},       {L"COM", false},          {L"LPT", false},
      {L"NULL.bmp", false},   {L" NUL", false},        {L"con_1.bmp", false},    {L"xcon", false},
      {L"COMA", false},       {L"picture.con", false}, {L"", false},             {L"~1a2b3c4", false},
  };
  // An extension and the blanks before it are ignored, so "NUL  .bmp" is a device, but a leading
  // blank or a second digit, as in "COM10", makes an ordinary name.
  for (const auto& c : cases) {
    const std::wstring wide = c.name;
    EXPECT_EQ(is_device_name(std::wstring_view(wide)), c.device) << std::string(wide.begin(), wide.end());
    // The superscript digits count as port numbers in the wide form only; narrowing them to char
    // would not give the same character, so the narrow check is skipped.
    if (wide.find_first_of(L"\u00B9\u00B2\u00B3") != std::wstring::npos) continue;  // no single byte for these
    const std::string narrow(wide.begin(), wide.end());
    EXPECT_EQ(is_device_name(std::string_view(narrow)), c.device) << narrow;
  }
}

}  // namespace
}  // namespace runtime
