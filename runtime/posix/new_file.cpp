#include "runtime/portable/new_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace runtime {

namespace {

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

NewFile write_new_file(const NativePath& path, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? NewFile::name_taken : NewFile::failed;
  const bool written = write_all(fd, bytes);
  if (::close(fd) == 0 && written) return NewFile::written;
  remove_file(path);
  return NewFile::failed;
}

bool replace_file(const NativePath& from, const NativePath& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void remove_file(const NativePath& path) { ::unlink(path.c_str()); }

}  // namespace runtime
