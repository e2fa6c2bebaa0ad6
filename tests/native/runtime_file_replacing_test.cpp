/*
 * Checks on real files that `write_file_replacing` either puts the new bytes in place or fails
 * without leaving traces. Each test works in a folder of its own and afterwards compares the names
 * in it, which would reveal a leftover temporary file.
 */
#include "runtime/portable/file_replacing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace runtime {
namespace {

class FileReplacing : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests that run at the same time apart.
    folder_ = std::filesystem::path(testing::TempDir()) /
              (std::string("file_replacing_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left its folder behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path path(const char* name) const { return folder_ / name; }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) found.push_back(entry.path().filename().string());
    return found;
  }

  static std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_;
  const std::vector<std::uint8_t> bytes_{'n', 'e', 'w'};
};

TEST_F(FileReplacing, PutsTheBytesInTheFilesPlaceAndLeavesNothingElse) {
  // The temporary stream closes at the end of this statement, so the file is not held open during
  // the replacement. Its longer text would show if only the beginning were overwritten.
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
  // With the folder there, the name ending in a separator cannot fail merely because its parent is
  // missing. The name with the NUL would create `out.bmp` if a system call read it only up to the
  // NUL.
  std::filesystem::create_directory(folder_ / "sub");
  for (const auto& c : cases) {
    EXPECT_FALSE(write_file_replacing(c.name, bytes_)) << c.what;
  }
  EXPECT_EQ(names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "sub"));
}

// The rename over a folder fails: the folder stays, and the new file made for it goes.
TEST_F(FileReplacing, AFailedRenameRemovesOnlyItsOwnFile) {
  std::filesystem::create_directory(folder_ / "taken");
  std::ofstream(folder_ / "taken" / "inside") << "kept";
  EXPECT_FALSE(write_file_replacing(path("taken").native(), bytes_));
  EXPECT_EQ(names(), std::vector<std::string>{"taken"});
  EXPECT_EQ(text_of(folder_ / "taken" / "inside"), "kept");
}

}  // namespace
}  // namespace runtime
