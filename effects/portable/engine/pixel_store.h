#pragma once
// The three picture buffers of an engine instance, one contiguous block.
//
// Buffer k (1 `InitialBuffer`, 2 `WorkBuffer`, 3 `UndoBuffer`) starts at byte
// (k - 1) * buffer_bytes(). Each buffer holds width * height pixels of four bytes
// (blue, green, red, a fourth byte that is never displayed), rows bottom-up, no padding:
// 1-based pixel (x, y), y counted from the bottom row, begins at ((y - 1) * width + x - 1) * 4.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace effects {

enum class BufferIndex { InitialBuffer = 1, WorkBuffer = 2, UndoBuffer = 3 };

class PixelStore {
 public:
  PixelStore() = default;
  // All bytes zero. Throws std::length_error when one buffer would exceed the signed
  // 32-bit byte count the routines address, std::bad_alloc when memory runs out.
  PixelStore(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t buffer_bytes() const { return static_cast<std::size_t>(width_) * 4 * height_; }

  std::uint8_t* data() { return bytes_.data(); }
  std::span<std::uint8_t> buffer(BufferIndex k);
  std::span<const std::uint8_t> buffer(BufferIndex k) const;

  // One block move of buffer_bytes() bytes.
  void copy(BufferIndex from, BufferIndex to);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace effects
