// The picture loader's check that a bitmap file holds the pixels its headers promise.
#include "runtime/portable/bitmap/bmp_cut_short.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/native/runtime/bitmap/bmp_test_file.h"

namespace bitmap_test {
namespace {

bool cut_short(std::span<const std::uint8_t> file) { return bitmap::bmp_file_cut_short(std::as_bytes(file)); }

TEST(BitmapFileExtent, TellsWhetherThePixelsTheHeadersPromiseAreThere) {
  const struct {
    const char* what;
    Fields fields;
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
      // 2^31 pixels of 2^15 bits make rows of 2^43 bytes; 2^21 of them are 2^64 bytes, 0 if the sum wraps.
      {"rows of 2^64 bytes", {.width = std::int32_t(0x80000000u), .height = 0x200000, .bits = 0x8000}, 16, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cut_short(bmp_file(c.fields, c.pixel_bytes)), c.cut_short) << c.what;
  }
}

TEST(BitmapFileExtent, HeadersCutShortAreCutShort) {
  const Bytes whole = bmp_file({}, 48);
  for (const std::size_t kept : {2u, 13u, 17u, 30u, 53u}) {
    EXPECT_TRUE(cut_short(std::span(whole).first(kept))) << "kept " << kept << " bytes";
  }
}

// A 20-byte file whose info header claims nearly 4 GiB: 14 plus that size wraps in a
// 32-bit size_t. The bytes after the file's end look like a header whose pixels fit, so
// a check that reads past the end answers "whole" instead of "cut short".
TEST(BitmapFileExtent, AnInfoHeaderLargerThanAnyFileIsCutShortAtEveryWidth) {
  for (const std::uint32_t info_bytes : {0xFFFFFFFFu, 0xFFFFFFF8u, 0xFFFFFFF2u, 0x7FFFFFFFu}) {
    Bytes memory = bmp_file({.width = 1, .height = 1}, 4);
    put(memory, 10, 0, 4);  // pixels at 0: one 4-byte row fits in any 20 bytes
    put(memory, 14, info_bytes, 4);
    EXPECT_TRUE(cut_short(std::span(memory).first(20))) << "info header of " << info_bytes << " bytes";
  }
}

// An info header's size field says which header it is: longer ones begin as the 40-byte
// one, sizes between the two known ones are left to the decoder, smaller ones hold nothing.
TEST(BitmapFileExtent, ReadsAnInfoHeaderBySizeField) {
  const struct {
    std::uint32_t info_bytes;
    std::size_t pixel_bytes;  // after the claimed header
    bool cut_short;
  } cases[] = {
      {124, 48, false}, {124, 47, true}, {64, 48, false}, {20, 0, false}, {8, 48, true}, {0, 48, true},
  };
  for (const auto& c : cases) {
    Bytes file = bmp_file({}, c.info_bytes + c.pixel_bytes);  // room for the longer header
    file.resize(14 + c.info_bytes + c.pixel_bytes);
    put(file, 10, 14 + c.info_bytes, 4);
    put(file, 14, c.info_bytes, 4);
    EXPECT_EQ(cut_short(file), c.cut_short) << "info header of " << c.info_bytes << " bytes, " << c.pixel_bytes
                                            << " pixel bytes";
  }
}

TEST(BitmapFileExtent, LeavesOtherFilesToTheDecoder) {
  const std::string texts[] = {"", "B", "GIF89a", "\xFF\xD8\xFF\xE0", "BA not a bitmap"};
  for (const std::string& text : texts) {
    EXPECT_FALSE(bitmap::bmp_file_cut_short(std::as_bytes(std::span(text)))) << "file " << text;
  }
}

}  // namespace
}  // namespace bitmap_test
