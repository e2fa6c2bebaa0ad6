#pragma once
// Replacing a file's contents so that no reader ever sees half of them and nothing
// planted beside the file is followed or destroyed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "runtime/portable/native_path.h"

namespace runtime {

// Gives the next temporary name to try beside the target (a name, not a path), at most
// `longest` characters long.
using TemporaryNames = std::function<NativePath(std::size_t longest)>;

// Writes `bytes` to a new file beside `path`, created exclusively under a temporary name
// (never through a link, never over anything that exists; a taken name is passed over
// for the next, up to a bound), then puts it in `path`'s place, keeping what the file it
// replaces had: no wider permissions, and on Windows its attributes, security and
// streams. False on any failure, which leaves `path` as it was and removes only the file
// it created. An empty name, one ending in a separator, one holding a NUL, a file that
// may not be written (read-only) and, on Windows, a device's name (CON, NUL, COM1...)
// fail before anything is opened.
bool write_file_replacing(const NativePath& path, std::span<const std::uint8_t> bytes);
bool write_file_replacing(const NativePath& path, std::span<const std::uint8_t> bytes, const TemporaryNames& names);

// The temporary name made of random `bits`: "~" and hexadecimal digits, at most 9
// characters and never longer than the target's own name (`longest`), so that any
// target whose path fits the system's limits has a temporary name that fits them too.
NativePath temporary_name(std::uint64_t bits, std::size_t longest);

}  // namespace runtime
