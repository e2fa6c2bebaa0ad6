#include "effects/cli/file_io.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "effects/cli/new_file.h"
#include "effects/cli/option_values.h"

namespace fx_cli {

namespace {

// Names taken by chance (or planted) are skipped; this many in a row means something
// else is wrong.
constexpr int naming_attempts = 100;

std::string random_suffix(std::mt19937_64& random) {
  static const char digits[] = "0123456789abcdef";
  std::string suffix = ".";
  std::uint64_t bits = random();
  for (int i = 0; i < 16; ++i, bits >>= 4) suffix += digits[bits & 0xF];
  return suffix + ".partial";
}

bool read_exactly(std::ifstream& in, std::uint8_t* bytes, std::size_t count) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count)));
}

}  // namespace

effects::Picture read_bmp_file(const std::filesystem::path& path) {
  const auto cannot_read = [&] { return FileError("cannot read " + in_quotes(path.string())); };
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw cannot_read();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw cannot_read();
  std::vector<std::uint8_t> bytes(size < effects::bmp_headers_bytes ? static_cast<std::size_t>(size) : effects::bmp_headers_bytes);
  if (!read_exactly(in, bytes.data(), bytes.size())) throw cannot_read();
  const std::size_t needed = effects::bmp_bytes_needed(bytes, size);
  const std::size_t headers = bytes.size();
  bytes.resize(needed);
  if (needed > headers && !read_exactly(in, bytes.data() + headers, needed - headers)) throw cannot_read();
  return effects::decode_bmp(bytes);
}

void write_file_replacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const auto cannot_write = [&] { return FileError("cannot write " + in_quotes(path.string())); };
  if (path.empty() || !path.has_filename()) throw cannot_write();
  std::mt19937_64 random(std::random_device{}());
  for (int attempt = 0; attempt < naming_attempts; ++attempt) {
    std::filesystem::path partial = path;
    partial += random_suffix(random);
    switch (write_new_file(partial, bytes)) {
      case NewFile::name_taken:
        continue;
      case NewFile::failed:
        throw cannot_write();
      case NewFile::written:
        if (replace_file(partial, path)) return;
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw cannot_write();
    }
  }
  throw cannot_write();
}

}  // namespace fx_cli
