/*
 * Reads a BMP in two parts and writes files by replacement, turning file failures into a FileError
 * with the quoted path. The headers tell how many bytes the picture needs, and the decoder then
 * gets one buffer with headers and pixels together.
 */
#include "effects/cli/file_io.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "effects/cli/option_values.h"
#include "runtime/portable/file_replacing.h"

namespace fx_cli {

namespace {

// A short read sets the stream's fail bit, so fewer than `count` bytes gives false.
bool read_exactly(std::ifstream& in, std::uint8_t* bytes, std::size_t count) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count)));
}

}  // namespace

bitmap::Picture read_bmp_file(const std::filesystem::path& path) {
  const auto cannot_read = [&] { return FileError("cannot read " + in_quotes(path.string())); };
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw cannot_read();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw cannot_read();
  // A file shorter than the headers is read whole, leaving bmp_bytes_needed to judge it by its
  // bytes and real size.
  std::vector<std::uint8_t> bytes(size < bitmap::bmp_headers_bytes ? static_cast<std::size_t>(size) : bitmap::bmp_headers_bytes);
  if (!read_exactly(in, bytes.data(), bytes.size())) throw cannot_read();
  const std::size_t needed = bitmap::bmp_bytes_needed(bytes, size);
  const std::size_t headers = bytes.size();
  bytes.resize(needed);
  // Continues where the header read stopped, so the new bytes go directly behind the headers.
  if (needed > headers && !read_exactly(in, bytes.data() + headers, needed - headers)) throw cannot_read();
  return bitmap::decode_bmp(bytes);
}

void write_file_replacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (!runtime::write_file_replacing(path.native(), bytes)) throw FileError("cannot write " + in_quotes(path.string()));
}

}  // namespace fx_cli
