#include "runtime/portable/new_file.h"

#include <windows.h>

#include "runtime/win32/file_handle.h"

namespace runtime {

namespace {

bool write_all(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

}  // namespace

// CREATE_NEW fails on any existing name, a symbolic link included.
NewFile write_new_file(const NativePath& path, std::span<const std::uint8_t> bytes) {
  ScopedFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::name_taken : NewFile::failed;
  }
  const bool written = write_all(file.get(), bytes);
  if (file.close() && written) return NewFile::written;
  remove_file(path);
  return NewFile::failed;
}

bool replace_file(const NativePath& from, const NativePath& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void remove_file(const NativePath& path) { DeleteFileW(path.c_str()); }

}  // namespace runtime
