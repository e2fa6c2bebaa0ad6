/*
 * Builds small placeable metafiles in memory and checks that `placeable_metafile_cut_short` tells
 * the whole ones from those whose sizes do not hold together. One builder writes a 22-byte
 * placeable header, an 18-byte metafile header and the records; the tests then declare another
 * size, overwrite a field or pass only a leading part. Sizes inside the file count 16-bit words,
 * so they must be doubled to become bytes.
 */
#include "runtime/portable/metafile_extent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/native/runtime/file_bytes.h"

namespace runtime {
namespace {

struct Record {
  std::uint32_t words;     // as its size field says
  std::uint16_t function;  // 0: the end record
};

// A placeable metafile of the records (each as many bytes as its size says, unless
// `words_short` makes the file shorter), its header's size field the sum of them unless
// `declared_words` says otherwise.
Bytes placeable_metafile(const std::vector<Record>& records, std::int64_t declared_words = -1) {
  // The size counts the header's own 9 words too: for `drawing` 9 + 28 = 37 words, so the file
  // takes 22 + 74 = 96 bytes.
  std::uint32_t words = 9;
  for (const Record& record : records) words += record.words;
  Bytes file(22 + 2 * std::size_t(words));
  put(file, 0, 0x9AC6CDD7, 4);
  put(file, 10, 48, 2);  // bounding box 0, 0 - 48, 32 at 96 units an inch
  put(file, 12, 32, 2);
  put(file, 14, 96, 2);
  put(file, 22, 1, 2);  // a metafile in memory
  put(file, 24, 9, 2);  // its header's words
  put(file, 26, 0x300, 2);
  put(file, 28, declared_words < 0 ? words : std::uint32_t(declared_words), 4);
  std::size_t at = 22 + 18;
  for (const Record& record : records) {
    put(file, at, record.words, 4);
    put(file, at + 4, record.function, 2);
    at += 2 * std::size_t(record.words);
  }
  return file;
}

const std::vector<Record> drawing{{5, 0x020B}, {5, 0x020C}, {8, 0x02FA}, {7, 0x041B}, {3, 0}};

// Patches the size once the file is built. Given to the builder, 2^32 - 1 would enter the sum that
// sizes the buffer, and 0 would lay the next record over this one.
Bytes with_first_record_words(std::uint32_t words) {
  Bytes file = placeable_metafile(drawing);
  put(file, 22 + 18, words, 4);
  return file;
}

// In the case running past the size, the 40-word record starts at word 14 of a declared 17. The
// file does hold its bytes, so only the declared size can refuse it. A record of no words would
// keep a walk in one place forever.
TEST(MetafileExtent, TellsWhetherTheRecordsTheHeadersPromiseAreThere) {
  const Bytes whole = placeable_metafile(drawing);
  Bytes longer = whole;
  longer.resize(whole.size() + 10);
  const struct {
    const char* what;
    Bytes file;
    bool cut_short;
  } cases[] = {
      {"all records there", whole, false},
      {"bytes beyond the metafile", longer, false},
      {"a size larger than the file", placeable_metafile(drawing, 9 + 28 + 1), true},
      {"a size of nearly 2^32 words, which doubled wraps in 32 bits", placeable_metafile(drawing, 0x80000000), true},
      {"a size of 2^32 - 1 words", placeable_metafile(drawing, 0xFFFFFFFF), true},
      {"a size smaller than the header", placeable_metafile(drawing, 4), true},
      {"a size that ends before the end record", placeable_metafile(drawing, 9 + 25), true},
      {"no end record", placeable_metafile({{5, 0x020B}, {5, 0x020C}}), true},
      {"a record running past the size", placeable_metafile({{5, 0x020B}, {40, 0x020C}, {3, 0}}, 9 + 5 + 3), true},
      {"a record of no words", with_first_record_words(0), true},
      {"a record shorter than its own size and function", with_first_record_words(2), true},
      {"a record of 2^32 - 1 words", with_first_record_words(0xFFFFFFFF), true},
      {"a record of 2^31 words, which doubled wraps in 32 bits", with_first_record_words(0x80000000), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(placeable_metafile_cut_short(c.file), c.cut_short) << c.what;
  }
}

TEST(MetafileExtent, EveryCutIsCutShort) {
  const Bytes whole = placeable_metafile(drawing);
  // Below 4 bytes the key is incomplete and the file counts as some other kind, which the last
  // test expects to be passed over.
  for (std::size_t kept = 4; kept < whole.size(); ++kept) {
    EXPECT_TRUE(placeable_metafile_cut_short({whole.data(), kept})) << "kept " << kept << " of " << whole.size();
  }
}

TEST(MetafileExtent, AMetafileHeaderOfAnotherSizeIsRefused) {
  Bytes file = placeable_metafile(drawing);
  put(file, 24, 12, 2);
  EXPECT_TRUE(placeable_metafile_cut_short(file));
}

TEST(MetafileExtent, LeavesOtherFilesToTheDecoder) {
  // The second text is the key's first three bytes, low byte first: one short of being recognized.
  const std::string texts[] = {"", "\xD7\xCD\xC6", "BM", "GIF89a", "\x01\x00\x09\x00 a metafile without its placeable header"};
  for (const std::string& text : texts) {
    EXPECT_FALSE(placeable_metafile_cut_short(std::as_bytes(std::span(text)))) << "file " << text;
  }
}

}  // namespace
}  // namespace runtime
