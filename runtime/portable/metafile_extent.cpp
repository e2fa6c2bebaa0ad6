#include "runtime/portable/metafile_extent.h"

#include <cstdint>

#include "runtime/portable/little_endian.h"

namespace runtime {
namespace {

constexpr std::uint32_t placeable_key = 0x9AC6CDD7;
constexpr std::uint64_t placeable_header_bytes = 22;
constexpr std::uint64_t metafile_header_bytes = 18;
constexpr std::uint64_t metafile_header_words = metafile_header_bytes / 2;
constexpr std::uint64_t end_record_words = 3;

}  // namespace

// Every size is a 64-bit sum checked against the bytes before a field is read, so that
// no 32-bit size_t can wrap.
bool placeable_metafile_cut_short(std::span<const std::byte> file) {
  const std::uint64_t file_bytes = file.size();
  if (file_bytes < 4 || read_le(file, 0, 4) != placeable_key) return false;
  if (file_bytes < placeable_header_bytes + metafile_header_bytes) return true;
  const std::uint64_t metafile_at = placeable_header_bytes;
  const std::uint64_t header_words = read_le(file, metafile_at + 2, 2);
  const std::uint64_t metafile_words = read_le(file, metafile_at + 6, 4);
  if (header_words != metafile_header_words) return true;  // no metafile header: nothing to check the records by
  if (metafile_words < metafile_header_words + end_record_words) return true;
  const std::uint64_t end = metafile_at + 2 * metafile_words;
  if (end > file_bytes) return true;
  for (std::uint64_t record = metafile_at + metafile_header_bytes; record + 6 <= end;) {
    const std::uint64_t record_words = read_le(file, record, 4);
    if (record_words < end_record_words || record_words > (end - record) / 2) return true;
    if (read_le(file, record + 4, 2) == 0) return false;  // the end record
    record += 2 * record_words;
  }
  return true;  // no end record within the metafile's size
}

}  // namespace runtime
