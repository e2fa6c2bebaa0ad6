#pragma once
// Addressing and colour bytes shared by every routine family (layout: pixel_store.h).
#include <cstddef>
#include <cstdint>

namespace effects {

// Byte offset of 1-based pixel (x, y), y counted from the bottom row, in a buffer
// `width` pixels wide.
inline std::size_t pixel_offset(int width, int x, int y) {
  return (static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - 1)) * 4;
}

// A colour number holds red in its low byte; a pixel holds blue in byte 0. The result
// has blue, green and red in its bytes 0 to 2 and 0 above.
inline std::uint32_t colour_as_pixel_bytes(std::uint32_t colour) {
  const std::uint32_t red = colour & 0xFF;
  const std::uint32_t green = (colour >> 8) & 0xFF;
  const std::uint32_t blue = (colour >> 16) & 0xFF;
  return blue | (green << 8) | (red << 16);
}

// Bytes 0 to 2 of `pixel` from bytes 0 to 2 of `colour` (as colour_as_pixel_bytes
// makes it); the fourth byte keeps what it had.
inline void write_colour(std::uint8_t* pixel, std::uint32_t colour) {
  pixel[0] = static_cast<std::uint8_t>(colour);
  pixel[1] = static_cast<std::uint8_t>(colour >> 8);
  pixel[2] = static_cast<std::uint8_t>(colour >> 16);
}

}  // namespace effects
