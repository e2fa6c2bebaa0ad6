// The picture loader's own checks of bitmap and placeable metafile files from anywhere:
// the bytes sit in a buffer of exactly their size, so a check that reads past them is a
// finding at either width. The provider's bytes are the file, most often behind a
// bitmap's or a metafile's first bytes.
#include <cstring>
#include <span>
#include <vector>

#include "runtime/portable/bitmap/bmp_cut_short.h"
#include "runtime/portable/metafile_extent.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

void fuzz_picture_extent(FuzzedDataProvider& data) {
  static const std::uint8_t bitmap_start[] = {'B', 'M'};
  static const std::uint8_t metafile_start[] = {0xD7, 0xCD, 0xC6, 0x9A};
  std::vector<std::uint8_t> file;
  switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
      file.assign(std::begin(bitmap_start), std::end(bitmap_start));
      break;
    case 1:
      file.assign(std::begin(metafile_start), std::end(metafile_start));
      break;
    default:
      break;
  }
  const auto rest = data.ConsumeRemainingBytes<std::uint8_t>();
  file.insert(file.end(), rest.begin(), rest.end());
  const auto bytes = std::as_bytes(std::span(file));
  bitmap::bmp_file_cut_short(bytes);
  runtime::placeable_metafile_cut_short(bytes);
}

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily picture_extent_family{"picture_extent", fuzz_picture_extent, std::nullopt};

}  // namespace effects_fuzz
