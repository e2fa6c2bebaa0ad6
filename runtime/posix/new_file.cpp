#include "runtime/portable/new_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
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

// Gives the new file the replaced file's permission bits, and its group when the process
// may; when it may not, the group loses its bits rather than a different group gaining
// them. Set-id and sticky bits are not carried over.
bool match_permissions(int fd, const struct stat& replaced) {
  mode_t mode = replaced.st_mode & 0777;
  struct stat created {};
  if (::fstat(fd, &created) != 0) return false;
  if (created.st_gid != replaced.st_gid && ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    mode &= ~mode_t{070};
  }
  return ::fchmod(fd, mode) == 0;
}

}  // namespace

NewFile write_new_file(const NativePath& path, std::span<const std::uint8_t> bytes, const NativePath& replacing) {
  struct stat replaced {};
  const bool replaces = ::stat(replacing.c_str(), &replaced) == 0;
  // Private until its permissions are those of the file it replaces; a new name gets the
  // usual ones (less the umask).
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replaces ? 0600 : 0666);
  if (fd < 0) return errno == EEXIST ? NewFile::name_taken : NewFile::failed;
  const bool written = (!replaces || match_permissions(fd, replaced)) && write_all(fd, bytes);
  if (::close(fd) == 0 && written) return NewFile::written;
  remove_file(path);
  return NewFile::failed;
}

// A file without a single write bit is marked read-only, even for a user (root) whom the
// system would let write it.
bool may_replace(const NativePath& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return errno == ENOENT;
  return !S_ISDIR(found.st_mode) && (found.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// The rename replaces the name at once: nothing is moved aside.
bool replace_file(const NativePath& from, const NativePath& to, const std::function<NativePath()>&) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void remove_file(const NativePath& path) { ::unlink(path.c_str()); }

}  // namespace runtime
