#pragma once
// The file operations that replacing a file needs from the system, one source per
// platform (runtime/posix/, runtime/win32/): creating a file only where no name exists,
// putting it in another's place and removing one.
#include <cstdint>
#include <functional>
#include <span>

#include "runtime/portable/native_path.h"

namespace runtime {

enum class NewFile { written, name_taken, failed };

// Names taken by chance (or planted) are passed over; this many in a row means something
// else is wrong.
inline constexpr int naming_attempts = 100;

// Creates `path` only if nothing of that name exists (a link counts, and is not
// followed), with no wider permissions than the file `replacing` has if it exists,
// writes `bytes` and closes it. A file it created but could not fill is removed again;
// name_taken touches nothing.
NewFile write_new_file(const NativePath& path, std::span<const std::uint8_t> bytes, const NativePath& replacing);

// False when `path` names something that is not to be replaced: a read-only file, a
// folder. A name that does not exist yet may be written.
bool may_replace(const NativePath& path);

// Puts `from` in the place of `to`, keeping what the system keeps of a replaced file;
// false when it cannot, with `to` as it was. Where the system moves the replaced file
// aside first (Windows), it does so under a name from `spare_names`, beside it, created
// exclusively, and removes it afterwards.
bool replace_file(const NativePath& from, const NativePath& to, const std::function<NativePath()>& spare_names);

// Removes the file `path`, if it can.
void remove_file(const NativePath& path);

}  // namespace runtime
