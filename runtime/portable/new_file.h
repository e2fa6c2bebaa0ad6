#pragma once
// The two file operations that replacing a file needs from the system, one source per
// platform (runtime/posix/, runtime/win32/): creating a file only where no name exists,
// renaming over one and removing one.
#include <cstdint>
#include <span>

#include "runtime/portable/native_path.h"

namespace runtime {

enum class NewFile { written, name_taken, failed };

// Creates `path` only if nothing of that name exists (a link counts, and is not
// followed), writes `bytes` and closes it. A file it created but could not fill is
// removed again; name_taken touches nothing.
NewFile write_new_file(const NativePath& path, std::span<const std::uint8_t> bytes);

// Renames `from` to `to`, replacing a file of that name; false when it cannot.
bool replace_file(const NativePath& from, const NativePath& to);

// Removes the file `path`, if it can.
void remove_file(const NativePath& path);

}  // namespace runtime
