#pragma once
// Replacing a file's contents so that no reader ever sees half of them and nothing
// planted beside the file is followed or destroyed.
#include <cstdint>
#include <span>

#include "runtime/portable/native_path.h"

namespace runtime {

// Writes `bytes` to a new file beside `path`, created exclusively under a name of its
// own (never through a link, never over anything that exists), then renames it over
// `path`. False on any failure, which leaves `path` as it was and removes only the file
// it created. An empty name, one ending in a separator or one holding a NUL fails.
bool write_file_replacing(const NativePath& path, std::span<const std::uint8_t> bytes);

}  // namespace runtime
