#pragma once
// Little-endian fields of a file's bytes, for the checks that read headers and the writers
// that build them.
#include <cstddef>
#include <cstdint>
#include <span>

namespace runtime {

// The `count` (1 to 4) bytes at `at`; the caller has checked that they are there.
inline std::uint32_t read_le(std::span<const std::byte> bytes, std::uint64_t at, int count) {
  std::uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | std::to_integer<std::uint32_t>(bytes[std::size_t(at) + k]);
  return value;
}

// The low `count` (1 to 4) bytes of `value` at `at`; the caller has made room for them.
inline void write_le(std::span<std::byte> bytes, std::uint64_t at, std::uint32_t value, int count) {
  for (int k = 0; k < count; ++k) bytes[std::size_t(at) + k] = std::byte(value >> (8 * k) & 0xFF);
}

}  // namespace runtime
