// Bitmap files from anywhere: refused with BmpError or read; what is read needs no more
// bytes than the file has, is whole by the cut-short check, and writes back at both depths
// to files that read again to the same pixels (24 bits: the fourth bytes zero), are whole,
// and are cut short without their last byte.
#include <cstdlib>

#include "runtime/portable/bitmap/bmp_cut_short.h"
#include "runtime/portable/bitmap/bmp_decode.h"
#include "runtime/portable/bitmap/bmp_encode.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {
namespace {

bool cut_short(std::span<const std::uint8_t> file) { return bitmap::bmp_file_cut_short(std::as_bytes(file)); }

void expect_round_trip(const bitmap::Picture& picture, bitmap::BmpDepth depth) {
  const std::vector<std::uint8_t> file = bitmap::encode_bmp(picture, depth);
  std::vector<std::uint8_t> expected = picture.pixels;
  if (depth == bitmap::BmpDepth::bits24) {
    for (std::size_t i = 3; i < expected.size(); i += 4) expected[i] = 0;
  }
  if (bitmap::decode_bmp(file).pixels != expected) std::abort();
  if (bitmap::bmp_bytes_needed(file, file.size()) != file.size()) std::abort();
  if (cut_short(file) || !cut_short(std::span(file).first(file.size() - 1))) std::abort();
}

void fuzz_bmp(FuzzedDataProvider& data) {
  const auto file = data.ConsumeRemainingBytes<std::uint8_t>();
  try {
    const bitmap::Picture picture = bitmap::decode_bmp(file);
    if (bitmap::bmp_bytes_needed(file, file.size()) > file.size()) std::abort();
    if (cut_short(file)) std::abort();
    expect_round_trip(picture, bitmap::BmpDepth::bits32);
    expect_round_trip(picture, bitmap::BmpDepth::bits24);
  } catch (const bitmap::BmpError&) {
  }
}

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily bmp_family{"bmp", fuzz_bmp, std::nullopt};

}  // namespace effects_fuzz
