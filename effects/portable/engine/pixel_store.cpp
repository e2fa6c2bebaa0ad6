/*
 * Allocates the three equal picture buffers as one zero-filled block, hands out spans into it and
 * copies whole buffers between them, with the size checked before any allocation.
 */
#include "effects/portable/engine/pixel_store.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace effects {

namespace {

std::size_t checked_buffer_bytes(int width, int height) {
  if (width < 0 || height < 0) throw std::length_error("negative picture size");
  // Widening to 64 bits comes first: even two int maxima give 4 * (2^31 - 1)^2, just under 2^64,
  // so the product cannot wrap before the test.
  const std::uint64_t bytes = std::uint64_t{4} * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  // The second test matters where size_t has 32 bits: one buffer may then hold at most 1431655765
  // bytes.
  if (bytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ||
      bytes * 3 > std::numeric_limits<std::size_t>::max()) {
    throw std::length_error("picture too large for the pixel store");
  }
  return static_cast<std::size_t>(bytes);
}

}  // namespace

PixelStore::PixelStore(int width, int height)
    : width_(width), height_(height), bytes_(3 * checked_buffer_bytes(width, height)) {}

std::span<std::uint8_t> PixelStore::buffer(BufferIndex k) {
  return std::span(bytes_).subspan((static_cast<std::size_t>(k) - 1) * buffer_bytes(), buffer_bytes());
}

std::span<const std::uint8_t> PixelStore::buffer(BufferIndex k) const {
  return std::span(bytes_).subspan((static_cast<std::size_t>(k) - 1) * buffer_bytes(), buffer_bytes());
}

void PixelStore::copy(BufferIndex from, BufferIndex to) {
  if (buffer_bytes() == 0) return;  // an empty store has no buffers to address
  std::memcpy(buffer(to).data(), buffer(from).data(), buffer_bytes());
}

}  // namespace effects
