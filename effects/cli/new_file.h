#pragma once
// The two file operations vortelo-fx needs from the system, one source per platform
// (posix/, win32/): creating a file only where no name exists, and renaming over one.
#include <cstdint>
#include <filesystem>
#include <span>

namespace fx_cli {

enum class NewFile { written, name_taken, failed };

// Creates `path` only if nothing of that name exists (a link counts, and is not
// followed), writes `bytes` and closes it. A file it created but could not fill is
// removed again; name_taken touches nothing.
NewFile write_new_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Renames `from` to `to`, replacing a file of that name; false when it cannot.
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace fx_cli
