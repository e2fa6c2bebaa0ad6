#pragma once
// The files of vortelo-fx. Failures throw FileError, one line naming the file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "runtime/portable/bitmap/bmp_decode.h"

namespace fx_cli {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the headers first and then only the bytes the picture needs, so a small picture
// in a huge file costs a small read. A bad file gives bitmap::BmpError.
bitmap::Picture read_bmp_file(const std::filesystem::path& path);

// runtime::write_file_replacing, its failure a FileError.
void write_file_replacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace fx_cli
