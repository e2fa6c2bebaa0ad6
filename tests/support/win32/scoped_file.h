/*
 * Gives a test a file at a path it picks: whatever was there is deleted at construction, and the
 * file itself at destruction. Each read or write opens its own handle and closes it before
 * returning.
 */
#pragma once
// A file a test writes byte for byte and removes when it ends.
#include <windows.h>

#include <string>
#include <string_view>

namespace test_support {

// The bytes of a file; empty when it cannot be read.
inline std::string read_whole_file(const std::wstring& path) {
  std::string bytes;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  // A longer file is gathered in pieces: 10000 bytes come as 4096, 4096 and 1808, and a read of 0
  // bytes then ends the loop.
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  return bytes;
}

class ScopedFile {
 public:
  explicit ScopedFile(std::wstring path) : path_(std::move(path)) { DeleteFileW(path_.c_str()); }
  ScopedFile(std::wstring path, std::string_view bytes) : ScopedFile(std::move(path)) { write(bytes); }
  ~ScopedFile() { DeleteFileW(path_.c_str()); }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  void write(std::string_view bytes) const {
    // CREATE_ALWAYS empties an existing file, so a second write replaces the first.
    const HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }

  std::string read() const { return read_whole_file(path_); }

  bool exists() const { return GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

}  // namespace test_support
