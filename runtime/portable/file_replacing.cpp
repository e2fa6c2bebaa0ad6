#include "runtime/portable/file_replacing.h"

#include <algorithm>
#include <random>

#include "runtime/portable/device_names.h"
#include "runtime/portable/new_file.h"

namespace runtime {

namespace {

constexpr std::size_t longest_temporary_name = 9;

constexpr bool windows_names = std::filesystem::path::preferred_separator == '\\';

bool is_separator(NativePath::value_type c) { return c == '/' || (windows_names && c == '\\'); }

// Where the file's own name starts: after its folder's last separator.
std::size_t name_start(const NativePath& path) {
  std::size_t start = path.size();
  while (start > 0 && !is_separator(path[start - 1])) --start;
  return start;
}

// The system reads a name up to its first NUL: a name holding one would be another name.
// On Windows a colon in a file's own name names a stream of another file (or a folder
// relative to a drive's current one), and a device's name opens the device.
bool names_a_file(const NativePath& path) {
  if (path.empty() || path.find(NativePath::value_type{}) != NativePath::npos) return false;
  if (is_separator(path.back())) return false;
  if (!windows_names) return true;
  const auto name = std::basic_string_view<NativePath::value_type>(path).substr(name_start(path));
  return name.find(':') == name.npos && !is_device_name(name);
}

TemporaryNames random_names() {
  return [random = std::mt19937_64(std::random_device{}())](std::size_t longest) mutable {
    return temporary_name(random(), longest);
  };
}

}  // namespace

NativePath temporary_name(std::uint64_t bits, std::size_t longest) {
  static const char digits[] = "0123456789abcdef";
  const std::size_t length = std::clamp<std::size_t>(longest, 1, longest_temporary_name);
  // A one-character name has no room for the mark.
  NativePath name = length > 1 ? NativePath(1, '~') : NativePath();
  for (; name.size() < length; bits >>= 4) name += NativePath::value_type(digits[bits & 0xF]);
  return name;
}

bool write_file_replacing(const NativePath& path, std::span<const std::uint8_t> bytes) {
  return write_file_replacing(path, bytes, random_names());
}

bool write_file_replacing(const NativePath& path, std::span<const std::uint8_t> bytes, const TemporaryNames& names) {
  if (!names_a_file(path) || !may_replace(path)) return false;
  const std::size_t start = name_start(path);
  const NativePath folder = path.substr(0, start);
  const auto next_name = [&] { return folder + names(path.size() - start); };
  for (int attempt = 0; attempt < naming_attempts; ++attempt) {
    const NativePath partial = next_name();
    switch (write_new_file(partial, bytes, path)) {
      case NewFile::name_taken:
        continue;
      case NewFile::failed:
        return false;
      case NewFile::written:
        if (replace_file(partial, path, next_name)) return true;
        remove_file(partial);
        return false;
    }
  }
  return false;
}

}  // namespace runtime
