#pragma once
// The one reader of a bitmap file's headers: the 14-byte file header and the info header
// after it, either the old 12-byte core header (16-bit sizes) or a header of 40 bytes or
// more (BITMAPINFOHEADER and its longer successors, whose first 40 bytes are the same).
// The decoder, its bytes-needed check and the picture loader's cut-short check all start
// here and then apply their own rules to what it found.
//
// Files come from anywhere: a field is read only when the bytes hold it, and every size is
// a 64-bit sum, which no 32-bit size_t can wrap.
#include <cstddef>
#include <cstdint>
#include <span>

namespace bitmap {

inline constexpr std::size_t bmp_file_header_bytes = 14;
inline constexpr std::uint32_t bmp_core_header_bytes = 12;
inline constexpr std::uint32_t bmp_info_header_bytes = 40;

// Compression values of the info header: plain rows, and plain 32-bit rows with colour masks.
inline constexpr std::uint32_t bmp_rgb = 0;
inline constexpr std::uint32_t bmp_bitfields = 3;

enum class BmpHeadersFound {
  not_bmp,    // fewer than two bytes, or they are not "BM"
  cut_short,  // the file ends inside its file header or its info header
  read,       // info_bytes, and the fields of a core header or one of 40 bytes or more
};

struct BmpHeaders {
  BmpHeadersFound found = BmpHeadersFound::not_bmp;
  std::uint32_t pixels_at = 0;   // from the file's start
  std::uint32_t info_bytes = 0;  // the info header's own size field (read from 18 bytes on)
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows top-down
  std::uint16_t planes = 0;
  std::uint16_t bits = 0;
  std::uint32_t compression = bmp_rgb;
  std::uint32_t image_bytes = 0;  // how many bytes compressed pixels take
};

// `start` is the beginning of a file of `file_size` bytes: all of it, or at least the bytes
// up to the end of its first 40 bytes of info header.
BmpHeaders read_bmp_headers(std::span<const std::byte> start, std::uint64_t file_size);

// Plain rows are padded to four bytes.
constexpr std::uint64_t bmp_row_bytes(std::uint64_t width, std::uint64_t bits) { return (width * bits + 31) / 32 * 4; }

// Where the pixels the headers promise end: the rows of both sides' magnitudes, or for
// compressed pixels as many bytes as the header says. A sum beyond 64 bits is the largest
// 64-bit number, so it compares as larger than any file.
std::uint64_t bmp_pixels_end(const BmpHeaders& headers);

}  // namespace bitmap
