#pragma once
// Whole-file reading and writing for vortelo-fx. Failures throw FileError naming the file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace fx_cli {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Files above this are refused before anything is read.
inline constexpr std::uintmax_t max_input_bytes = std::uintmax_t{1} << 30;

std::vector<std::uint8_t> read_file(const std::filesystem::path& path);

// Writes a temporary file beside `path` and renames it over `path`, so a failure never
// leaves a partial file under that name.
void write_file_replacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace fx_cli
