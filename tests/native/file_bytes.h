#pragma once
// The bytes of a file a test builds, and its little-endian fields.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::byte>;

inline void put(Bytes& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int k = 0; k < count; ++k) bytes[at + k] = std::byte(value >> (8 * k) & 0xFF);
}

}  // namespace runtime
