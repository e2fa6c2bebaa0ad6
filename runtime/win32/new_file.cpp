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

// CREATE_NEW fails on any existing name, a symbolic link included.
NewFile create_new(const NativePath& path, std::span<const std::uint8_t> bytes) {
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

constexpr DWORD not_to_replace = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;

// An empty file of our own under a spare name, for the replaced file to be moved onto.
NativePath reserve_spare_name(const std::function<NativePath()>& spare_names) {
  for (int attempt = 0; attempt < naming_attempts; ++attempt) {
    NativePath spare = spare_names();
    switch (create_new(spare, {})) {
      case NewFile::written:
        return spare;
      case NewFile::name_taken:
        continue;
      case NewFile::failed:
        return {};
    }
  }
  return {};
}

// The file it replaces moves aside onto `spare`, which is removed afterwards; when the
// new file then cannot take its place, the old one goes back (and should even that fail,
// it stays under the spare name rather than being lost).
bool replace_through_spare(const NativePath& from, const NativePath& to, const NativePath& spare) {
  bool replaced = ReplaceFileW(to.c_str(), from.c_str(), spare.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                               nullptr) != 0;
  if (!replaced) {
    switch (GetLastError()) {
      case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:  // the old file is under the spare name
        if (!MoveFileExW(spare.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return false;
        break;
      case ERROR_INVALID_FUNCTION:
      case ERROR_NOT_SUPPORTED:
        replaced = MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        break;
      default:
        break;
    }
  }
  remove_file(spare);
  return replaced;
}

}  // namespace

// No one else may open the new file while it is written; the replaced file's security
// comes over with ReplaceFileW.
NewFile write_new_file(const NativePath& path, std::span<const std::uint8_t> bytes, const NativePath&) {
  return create_new(path, bytes);
}

bool may_replace(const NativePath& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  return !(attributes & not_to_replace);
}

// ReplaceFileW keeps the replaced file's attributes, security descriptor and alternate
// streams (the attributes are also set beforehand, for systems that keep none). Only where
// it cannot work at all is the file renamed into place instead: no file to replace (none
// yet: a plain rename, which fails if one has appeared since), or a file system that does
// not support it (ERROR_INVALID_FUNCTION, ERROR_NOT_SUPPORTED). Any other failure, a file
// held open by another program among them, leaves the target as it was.
bool replace_file(const NativePath& from, const NativePath& to, const std::function<NativePath()>& spare_names) {
  const DWORD attributes = GetFileAttributesW(to.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return GetLastError() == ERROR_FILE_NOT_FOUND && MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  if (attributes & not_to_replace) return false;
  constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if ((attributes & kept) && !SetFileAttributesW(from.c_str(), attributes & kept)) return false;
  const NativePath spare = reserve_spare_name(spare_names);
  if (spare.empty()) return false;
  return replace_through_spare(from, to, spare);
}

void remove_file(const NativePath& path) { DeleteFileW(path.c_str()); }

}  // namespace runtime
