/*
 * Compares where the headers say the pixels end with the file's length.
 */
#include "runtime/portable/bitmap/bmp_cut_short.h"

#include "runtime/portable/bitmap/bmp_headers.h"

namespace bitmap {

bool bmp_file_cut_short(std::span<const std::byte> file) {
  const BmpHeaders headers = read_bmp_headers(file, file.size());
  switch (headers.found) {
    case BmpHeadersFound::not_bmp:
      return false;
    case BmpHeadersFound::cut_short:
      return true;
    case BmpHeadersFound::read:
      break;
  }
  // A size field below 12, even 0, counts as cut short; 13 to 39 is left to the decoder.
  if (headers.info_bytes < bmp_core_header_bytes) return true;
  if (headers.info_bytes != bmp_core_header_bytes && headers.info_bytes < bmp_info_header_bytes) return false;
  return bmp_pixels_end(headers) > file.size();
}

}  // namespace bitmap
