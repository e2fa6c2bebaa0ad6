#pragma once
// The bytes of a file a test builds, and its little-endian fields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/portable/little_endian.h"

namespace runtime {

using Bytes = std::vector<std::byte>;

inline void put(Bytes& bytes, std::size_t at, std::uint32_t value, int count) { write_le(bytes, at, value, count); }

}  // namespace runtime
