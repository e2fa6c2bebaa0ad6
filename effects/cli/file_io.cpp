#include "effects/cli/file_io.h"

#include <fstream>
#include <system_error>

namespace fx_cli {

std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
  const auto cannot_read = [&] { return FileError("cannot read " + path.string()); };
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw cannot_read();
  if (size > max_input_bytes) throw FileError(path.string() + " is too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw cannot_read();
  }
  return bytes;
}

void write_file_replacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) {
      std::error_code error;
      std::filesystem::rename(partial, path, error);
      if (!error) return;
    }
  }
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  throw FileError("cannot write " + path.string());
}

}  // namespace fx_cli
