#include "runtime/portable/bitmap_file_extent.h"

#include <cstdint>
#include <cstdlib>

#include "runtime/portable/little_endian.h"

namespace runtime {
namespace {

constexpr std::size_t file_header_bytes = 14;
constexpr std::uint32_t core_header_bytes = 12;  // BITMAPCOREHEADER: 16-bit sizes
constexpr std::uint32_t rle8 = 1, rle4 = 2, jpeg = 4, png = 5;

}  // namespace

bool bitmap_file_cut_short(std::span<const std::byte> file) {
  if (file.size() < 2 || file[0] != std::byte{'B'} || file[1] != std::byte{'M'}) return false;
  // Sizes add up as 64-bit numbers: a header's 32-bit field added to a 32-bit size_t could
  // wrap, pass the check and send the reader past the file's end.
  const std::uint64_t file_bytes = file.size();
  if (file_bytes < file_header_bytes + 4) return true;
  const std::uint64_t pixels_at = read_le(file, 10, 4);
  const std::uint64_t info_bytes = read_le(file, file_header_bytes, 4);
  if (info_bytes < core_header_bytes || file_bytes < file_header_bytes + info_bytes) return true;

  std::uint64_t width = 0, height = 0, bits = 0, compression = 0, image_bytes = 0;
  if (info_bytes == core_header_bytes) {
    width = read_le(file, file_header_bytes + 4, 2);
    height = read_le(file, file_header_bytes + 6, 2);
    bits = read_le(file, file_header_bytes + 10, 2);
  } else {
    if (info_bytes < 40) return false;
    width = std::uint64_t(std::llabs(std::int32_t(read_le(file, file_header_bytes + 4, 4))));
    height = std::uint64_t(std::llabs(std::int32_t(read_le(file, file_header_bytes + 8, 4))));  // negative: top-down
    bits = read_le(file, file_header_bytes + 14, 2);
    compression = read_le(file, file_header_bytes + 16, 4);
    image_bytes = read_le(file, file_header_bytes + 20, 4);
  }
  // Compressed pixels say how many bytes they take; plain rows are padded to four bytes.
  const bool compressed = compression == rle8 || compression == rle4 || compression == jpeg || compression == png;
  if (compressed) return pixels_at + image_bytes > file_bytes;
  const std::uint64_t row_bytes = (width * bits + 31) / 32 * 4;
  if (row_bytes != 0 && height > file_bytes / row_bytes) return true;  // more rows than the file has bytes
  return pixels_at + row_bytes * height > file_bytes;
}

}  // namespace runtime
