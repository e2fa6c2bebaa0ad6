#include "runtime/portable/file_replacing.h"

#include <random>
#include <string_view>

#include "runtime/portable/new_file.h"

namespace runtime {

namespace {

// Names taken by chance (or planted) are skipped; this many in a row means something
// else is wrong.
constexpr int naming_attempts = 100;

NativePath random_suffix(std::mt19937_64& random) {
  static const char digits[] = "0123456789abcdef";
  const std::string_view ending = ".partial";
  NativePath suffix(1, '.');
  std::uint64_t bits = random();
  for (int i = 0; i < 16; ++i, bits >>= 4) suffix += NativePath::value_type(digits[bits & 0xF]);
  return suffix.append(ending.begin(), ending.end());
}

// The system reads a name up to its first NUL: a name holding one would be another name.
bool names_a_file(const NativePath& path) {
  if (path.empty() || path.find(NativePath::value_type{}) != NativePath::npos) return false;
  const auto last = path.back();
  return last != '/' && last != std::filesystem::path::preferred_separator;
}

}  // namespace

bool write_file_replacing(const NativePath& path, std::span<const std::uint8_t> bytes) {
  if (!names_a_file(path)) return false;
  std::mt19937_64 random(std::random_device{}());
  for (int attempt = 0; attempt < naming_attempts; ++attempt) {
    const NativePath partial = path + random_suffix(random);
    switch (write_new_file(partial, bytes)) {
      case NewFile::name_taken:
        continue;
      case NewFile::failed:
        return false;
      case NewFile::written:
        if (replace_file(partial, path)) return true;
        remove_file(partial);
        return false;
    }
  }
  return false;
}

}  // namespace runtime
