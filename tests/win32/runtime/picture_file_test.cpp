// The forms runtime's picture files: the loader reads the six formats at their natural
// size and refuses everything else with PictureError; the saver writes a 24-bit bitmap
// file with the bitmap's pixels, and a save that fails leaves an existing file whole and
// nothing else behind. The samples are those of the end-to-end tests (tests/e2e/data).
#include "runtime/win32/picture_file.h"
#include "runtime/win32/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "runtime/portable/bitmap/bmp_decode.h"
#include "runtime/portable/bitmap/bmp_headers.h"
#include "runtime/portable/little_endian.h"
#include "runtime/win32/gdi_scope.h"
#include "tests/support/win32/scoped_file.h"

namespace runtime {
namespace {

std::wstring sample(const wchar_t* name) { return std::wstring(VORTELO_SAMPLES_FOLDER) + L"\\" + name; }

// A folder of the test's own under the prefix's temporary folder, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    path_ = std::wstring(temporary) + L"vortelo-picture-file-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~ScratchFolder() {
    for (const std::wstring& name : names()) DeleteFileW((path_ + L"\\" + name).c_str());
    RemoveDirectoryW(path_.c_str());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::wstring operator/(const wchar_t* name) const { return path_ + L"\\" + name; }

  std::vector<std::wstring> names() const {
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) found.push_back(entry.cFileName);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return found;
  }

 private:
  std::wstring path_;
};

// A path a call must refuse, and what kind of path it is.
struct RefusedPath {
  const char* what;
  std::wstring path;
};

TEST(PictureFileLoad, ReadsEachFormatAtItsNaturalSize) {
  const struct {
    const wchar_t* name;
    int width, height;
  } cases[] = {
      {L"sample.bmp", 48, 32}, {L"sample.gif", 48, 32}, {L"sample.jpg", 48, 32},
      {L"sample.wmf", 48, 32}, {L"sample.ico", 32, 32}, {L"sample.cur", 32, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(to_utf8(c.name));
    try {
      const auto picture = load_picture_file(sample(c.name));
      EXPECT_EQ(picture->width(), c.width);
      EXPECT_EQ(picture->height(), c.height);
    } catch (const PictureError& error) {
      ADD_FAILURE() << "expected the picture to load, got PictureError: " << error.what();
    }
  }
}

TEST(PictureFileLoad, RefusesEachFormatCutShort) {
  ScratchFolder folder;
  const struct {
    const wchar_t* name;
    bool by_one_byte;  // else cut in half
  } cases[] = {
      {L"sample.bmp", false}, {L"sample.gif", false}, {L"sample.jpg", false}, {L"sample.wmf", false},
      {L"sample.ico", false}, {L"sample.cur", false},
      // The platform's decoder shows a bitmap with missing pixels; the loader checks it.
      {L"sample.bmp", true},  {L"sample.jpg", true},
  };
  for (const auto& c : cases) {
    const std::string whole = test_support::read_whole_file(sample(c.name));
    ASSERT_FALSE(whole.empty()) << to_utf8(sample(c.name));
    const std::size_t kept = c.by_one_byte ? whole.size() - 1 : whole.size() / 2;
    SCOPED_TRACE(to_utf8(c.name) + " cut to " + std::to_string(kept) + " of " + std::to_string(whole.size()) +
                 " bytes");
    const test_support::ScopedFile cut(folder / c.name, whole.substr(0, kept));
    EXPECT_THROW(load_picture_file(cut.path()), PictureError);
  }
}

// The platform's decoder shows a placeable metafile of whatever records survived a cut.
TEST(PictureFileLoad, RefusesAMetafileCutAnywhere) {
  ScratchFolder folder;
  const std::string whole = test_support::read_whole_file(sample(L"sample.wmf"));
  ASSERT_GT(whole.size(), 62u);
  for (std::size_t kept = 22; kept < whole.size(); ++kept) {
    SCOPED_TRACE("sample.wmf cut to " + std::to_string(kept) + " of " + std::to_string(whole.size()) + " bytes");
    const test_support::ScopedFile cut(folder / L"cut.wmf", whole.substr(0, kept));
    EXPECT_THROW(load_picture_file(cut.path()), PictureError);
  }
}

// A placeable metafile's size comes from its bounding box and its units an inch; no box
// holds more than max_picture_side pixels on a side.
TEST(PictureFileLoad, RefusesAMetafileLargerThanAnyBox) {
  ScratchFolder folder;
  const std::string whole = test_support::read_whole_file(sample(L"sample.wmf"));
  ASSERT_GT(whole.size(), 22u);
  const int dpi = [] {
    const ScopedGetDC screen(nullptr);
    return GetDeviceCaps(screen.get(), LOGPIXELSX);
  }();
  const struct {
    std::int16_t left, right;
    std::uint16_t inch;
    bool loads;
  } cases[] = {
      {0, 48, 96, true},
      {std::int16_t(-8000), 8000, std::uint16_t(dpi), true},
      {0, 17000, std::uint16_t(dpi), false},
      {std::int16_t(-32768), 32767, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("bounding box " + std::to_string(c.left) + ".." + std::to_string(c.right) + " at " +
                 std::to_string(c.inch) + " an inch, screen at " + std::to_string(dpi));
    std::string bytes = whole;
    std::memcpy(bytes.data() + 6, &c.left, 2);
    std::memcpy(bytes.data() + 10, &c.right, 2);
    std::memcpy(bytes.data() + 14, &c.inch, 2);
    std::uint16_t checksum = 0;  // the exclusive or of the header's words before it
    for (int at = 0; at < 20; at += 2) checksum ^= std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    std::memcpy(bytes.data() + 20, &checksum, 2);
    const test_support::ScopedFile file(folder / L"box.wmf", bytes);
    if (c.loads) {
      EXPECT_NO_THROW(load_picture_file(file.path()));
    } else {
      EXPECT_THROW(load_picture_file(file.path()), PictureError);
    }
  }
}

// A 20-byte bitmap file whose info header claims nearly 4 GiB, which a 32-bit size sum
// would wrap.
TEST(PictureFileLoad, RefusesABitmapHeaderLargerThanAnyFile) {
  ScratchFolder folder;
  for (const std::uint32_t info_bytes : {0xFFFFFFFFu, 0xFFFFFFF8u}) {
    SCOPED_TRACE("info header of " + std::to_string(info_bytes) + " bytes");
    std::string bytes(20, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    std::memcpy(bytes.data() + 14, &info_bytes, 4);
    const test_support::ScopedFile file(folder / L"header.bmp", bytes);
    EXPECT_THROW(load_picture_file(file.path()), PictureError);
  }
}

TEST(PictureFileLoad, RefusesWhatIsNoPictureFile) {
  ScratchFolder folder;
  const RefusedPath cases[] = {
      {"text under a picture's name", sample(L"not_a_picture.bmp")},
      {"a bitmap cut in its pixels", sample(L"truncated.bmp")},
      {"an empty file", sample(L"empty.bmp")},
      {"a file that is not there", folder / L"vanished.bmp"},
      {"a folder", std::wstring(VORTELO_SAMPLES_FOLDER)},
      {"a device", L"CON"},
      {"no name", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(load_picture_file(c.path), PictureError);
  }
}

constexpr int kWidth = 37, kHeight = 21;  // an odd width: rows of the file are padded

COLORREF pattern(int x, int y) { return RGB(x * 6 + 3, y * 11 + 5, (x * y) & 0xFF); }

GdiObject<HBITMAP> pattern_bitmap() {
  const ScopedGetDC screen(nullptr);
  GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), kWidth, kHeight));
  const MemoryDC dc(screen.get());
  const ScopedSelectObject selected(dc.get(), bitmap.get());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) SetPixelV(dc.get(), x, y, pattern(x, y));
  }
  return bitmap;
}

// Checks the headers of a 24-bit bottom-up bitmap file and every pixel against the pattern.
::testing::AssertionResult is_pattern_file(const std::string& text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  const std::size_t row_bytes = (kWidth * 3 + 3) / 4 * 4;
  const std::size_t expected_size = 14 + 40 + row_bytes * kHeight;
  if (bytes.size() != expected_size) {
    return ::testing::AssertionFailure() << "expected " << expected_size << " bytes, got " << bytes.size();
  }
  const bitmap::BmpHeaders headers = bitmap::read_bmp_headers(std::as_bytes(bytes), bytes.size());
  const std::uint32_t declared_size = read_le(std::as_bytes(bytes), 2, 4);
  if (headers.found != bitmap::BmpHeadersFound::read || declared_size != expected_size || headers.pixels_at != 14 + 40 ||
      headers.info_bytes != 40 || headers.width != kWidth || headers.height != kHeight || headers.bits != 24 ||
      headers.compression != 0 || headers.planes != 1) {
    return ::testing::AssertionFailure() << "expected the headers of a " << kWidth << " x " << kHeight
                                         << " 24-bit bottom-up bitmap; got size " << declared_size << ", "
                                         << headers.width << " x " << headers.height << " x " << headers.bits;
  }
  const bitmap::Picture picture = bitmap::decode_bmp(bytes);  // bottom-up rows of blue, green, red, 0
  for (int y = 0; y < kHeight; ++y) {
    const std::uint8_t* row = picture.pixels.data() + std::size_t(kWidth) * 4 * (kHeight - 1 - y);
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF got = RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
      if (got != pattern(x, y)) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " (from the top): expected "
                                             << std::hex << pattern(x, y) << ", got " << got;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PictureFileSave, WritesABitmapFileOfThePixels) {
  ScratchFolder folder;
  const test_support::ScopedFile saved(folder / L"saved.bmp");
  save_picture_file(pattern_bitmap().get(), saved.path());
  EXPECT_TRUE(is_pattern_file(saved.read()));
  EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"saved.bmp"}) << "nothing else is left in the folder";
}

TEST(PictureFileSave, ReplacesAnExistingFile) {
  ScratchFolder folder;
  const test_support::ScopedFile saved(folder / L"saved.bmp", "an older file, longer than nothing");
  save_picture_file(pattern_bitmap().get(), saved.path());
  EXPECT_TRUE(is_pattern_file(saved.read()));
  EXPECT_EQ(folder.names().size(), 1u);
}

TEST(PictureFileSave, AFailedSaveLeavesTheExistingFileWhole) {
  ScratchFolder folder;
  const std::string before = "the existing file";
  const test_support::ScopedFile existing(folder / L"kept.bmp", before);
  // Another program holds the file open and lets no one delete or replace it.
  const HANDLE held = CreateFileW(existing.path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_THROW(save_picture_file(pattern_bitmap().get(), existing.path()), PictureError);
  CloseHandle(held);
  EXPECT_EQ(existing.read(), before);
  EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"kept.bmp"}) << "the temporary file is removed";
}

// A hidden file stays hidden; a read-only one is not replaced and keeps its bytes.
TEST(PictureFileSave, KeepsTheAttributesOfTheFileItReplaces) {
  ScratchFolder folder;
  const test_support::ScopedFile hidden(folder / L"hidden.bmp", "an older file");
  ASSERT_TRUE(SetFileAttributesW(hidden.path().c_str(), FILE_ATTRIBUTE_HIDDEN));
  save_picture_file(pattern_bitmap().get(), hidden.path());
  EXPECT_TRUE(is_pattern_file(hidden.read()));
  EXPECT_TRUE(GetFileAttributesW(hidden.path().c_str()) & FILE_ATTRIBUTE_HIDDEN);

  const std::string before = "a read-only file";
  const test_support::ScopedFile read_only(folder / L"read-only.bmp", before);
  ASSERT_TRUE(SetFileAttributesW(read_only.path().c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_THROW(save_picture_file(pattern_bitmap().get(), read_only.path()), PictureError);
  EXPECT_EQ(read_only.read(), before);
  EXPECT_TRUE(GetFileAttributesW(read_only.path().c_str()) & FILE_ATTRIBUTE_READONLY);
  SetFileAttributesW(read_only.path().c_str(), FILE_ATTRIBUTE_NORMAL);
  std::vector<std::wstring> left = folder.names();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::wstring>{L"hidden.bmp", L"read-only.bmp"}));
}

// The temporary file is no longer a name than the target's: a path of the longest length
// the system takes (MAX_PATH less its NUL) is written and replaced.
TEST(PictureFileSave, WritesAPathAsLongAsTheSystemTakes) {
  ScratchFolder folder;
  const std::wstring prefix = folder / L"";
  ASSERT_LT(prefix.size(), std::size_t{MAX_PATH - 10});
  const test_support::ScopedFile longest(prefix + std::wstring(MAX_PATH - 1 - prefix.size() - 4, L'n') + L".bmp");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "a new file" : "replacing it");
    EXPECT_NO_THROW(save_picture_file(pattern_bitmap().get(), longest.path()));
    EXPECT_TRUE(is_pattern_file(longest.read()));
    EXPECT_EQ(folder.names().size(), 1u);
  }
}

// Device names are refused before anything is opened: no device is written to.
TEST(PictureFileSave, RefusesDeviceNames) {
  ScratchFolder folder;
  for (const wchar_t* name : {L"NUL", L"nul.bmp", L"CON.bmp", L"Com1 .bmp", L"LPT1.", L"aux.bmp"}) {
    SCOPED_TRACE(to_utf8(name));
    EXPECT_THROW(save_picture_file(pattern_bitmap().get(), folder / name), PictureError);
  }
  EXPECT_TRUE(folder.names().empty());
}

TEST(PictureFileSave, RefusesFoldersThatCannotTakeTheFile) {
  ScratchFolder folder;
  const RefusedPath cases[] = {
      {"a folder that cannot be written", L"Z:\\proc\\vortelo.bmp"},
      {"a folder that is not there", folder / L"missing\\photo.bmp"},
      {"a name that is a folder", std::wstring(VORTELO_SAMPLES_FOLDER)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(save_picture_file(pattern_bitmap().get(), c.path), PictureError);
  }
  EXPECT_TRUE(folder.names().empty());
}

TEST(PictureFileSave, RefusesANullBitmap) {
  ScratchFolder folder;
  EXPECT_THROW(save_picture_file(nullptr, folder / L"none.bmp"), PictureError);
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace runtime
