#include "runtime/portable/bitmap_file_extent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/native/file_bytes.h"

namespace runtime {
namespace {

struct Layout {
  std::int32_t width = 5, height = 3;
  std::uint16_t bits = 24;
  std::uint32_t compression = 0, image_bytes = 0;
  bool core_header = false;
};

// A bitmap file with the layout's headers and as many pixel bytes as its rows take.
Bytes bitmap_file(const Layout& layout, std::size_t pixel_bytes) {
  const std::size_t info_bytes = layout.core_header ? 12 : 40;
  Bytes file(14 + info_bytes + pixel_bytes);
  file[0] = std::byte{'B'};
  file[1] = std::byte{'M'};
  put(file, 2, std::uint32_t(file.size()), 4);
  put(file, 10, std::uint32_t(14 + info_bytes), 4);
  put(file, 14, std::uint32_t(info_bytes), 4);
  if (layout.core_header) {
    put(file, 18, std::uint32_t(layout.width), 2);
    put(file, 20, std::uint32_t(layout.height), 2);
    put(file, 22, 1, 2);
    put(file, 24, layout.bits, 2);
  } else {
    put(file, 18, std::uint32_t(layout.width), 4);
    put(file, 22, std::uint32_t(layout.height), 4);
    put(file, 26, 1, 2);
    put(file, 28, layout.bits, 2);
    put(file, 30, layout.compression, 4);
    put(file, 34, layout.image_bytes, 4);
  }
  return file;
}

TEST(BitmapFileExtent, TellsWhetherThePixelsTheHeadersPromiseAreThere) {
  const struct {
    const char* what;
    Layout layout;
    std::size_t pixel_bytes;  // in the file
    bool cut_short;
  } cases[] = {
      {"24-bit rows padded to 16 bytes, all there", {}, 48, false},
      {"24-bit, one byte missing", {}, 47, true},
      {"24-bit, no pixels at all", {}, 0, true},
      {"bytes beyond the pixels", {}, 60, false},
      {"top-down rows", {.height = -3}, 48, false},
      {"top-down rows, one byte missing", {.height = -3}, 47, true},
      {"32-bit", {.bits = 32}, 60, false},
      {"1-bit rows of four bytes", {.width = 33, .bits = 1}, 24, false},
      {"1-bit, one row missing", {.width = 33, .bits = 1}, 16, true},
      {"core header, 8-bit", {.width = 6, .height = 2, .bits = 8, .core_header = true}, 16, false},
      {"core header, one byte missing", {.width = 6, .height = 2, .bits = 8, .core_header = true}, 15, true},
      {"run-length pixels, as many as the header says", {.bits = 8, .compression = 1, .image_bytes = 20}, 20, false},
      {"run-length pixels, fewer", {.bits = 8, .compression = 1, .image_bytes = 20}, 19, true},
      {"rows beyond any file", {.width = 0x7FFFFFFF, .height = 0x7FFFFFFF, .bits = 32}, 16, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bitmap_file_cut_short(bitmap_file(c.layout, c.pixel_bytes)), c.cut_short) << c.what;
  }
}

TEST(BitmapFileExtent, HeadersCutShortAreCutShort) {
  const Bytes whole = bitmap_file({}, 48);
  for (const std::size_t kept : {2u, 13u, 17u, 30u, 53u}) {
    EXPECT_TRUE(bitmap_file_cut_short({whole.data(), kept})) << "kept " << kept << " bytes";
  }
}

// A 20-byte file whose info header claims nearly 4 GiB: 14 plus that size wraps in a
// 32-bit size_t. The bytes after the file's end look like a header whose pixels fit, so
// a check that reads past the end answers "whole" instead of "cut short".
TEST(BitmapFileExtent, AnInfoHeaderLargerThanAnyFileIsCutShortAtEveryWidth) {
  for (const std::uint32_t info_bytes : {0xFFFFFFFFu, 0xFFFFFFF8u, 0xFFFFFFF2u, 0x7FFFFFFFu}) {
    Bytes memory = bitmap_file({.width = 1, .height = 1}, 4);
    put(memory, 10, 0, 4);  // pixels at 0: one 4-byte row fits in any 20 bytes
    put(memory, 14, info_bytes, 4);
    const std::span<const std::byte> file(memory.data(), 20);
    EXPECT_TRUE(bitmap_file_cut_short(file)) << "info header of " << info_bytes << " bytes";
  }
}

TEST(BitmapFileExtent, LeavesOtherFilesToTheDecoder) {
  const std::string texts[] = {"", "B", "GIF89a", "\xFF\xD8\xFF\xE0", "BA not a bitmap"};
  for (const std::string& text : texts) {
    EXPECT_FALSE(bitmap_file_cut_short(std::as_bytes(std::span(text)))) << "file " << text;
  }
}

}  // namespace
}  // namespace runtime
