#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/win32/file_handle.h"
#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/picture_file.h"

namespace runtime {
namespace {

// The whole file in memory: headers, then rows of 24-bit pixels, bottom-up, each padded to
// four bytes.
std::vector<std::uint8_t> bitmap_file_bytes(HBITMAP bitmap) {
  BITMAP facts{};
  if (!bitmap || GetObjectW(bitmap, sizeof facts, &facts) != sizeof facts || facts.bmWidth <= 0 ||
      facts.bmHeight <= 0) {
    throw PictureError("no picture to save");
  }
  const std::size_t row_bytes = (std::size_t(facts.bmWidth) * 3 + 3) / 4 * 4;
  const std::size_t pixel_bytes = row_bytes * std::size_t(facts.bmHeight);
  const std::size_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  if (pixel_bytes > 0x7FFFFFFF - offset) throw PictureError("a picture too large for a bitmap file");

  std::vector<std::uint8_t> bytes(offset + pixel_bytes);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = facts.bmWidth;
  info.biHeight = facts.bmHeight;  // positive: rows bottom-up
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = DWORD(pixel_bytes);
  const ScopedGetDC screen(nullptr);
  BITMAPINFOHEADER query = info;  // GetDIBits may write into the header it is given
  if (!screen.get() || GetDIBits(screen.get(), bitmap, 0, UINT(facts.bmHeight), bytes.data() + offset,
                                 reinterpret_cast<BITMAPINFO*>(&query), DIB_RGB_COLORS) != facts.bmHeight) {
    throw PictureError("the picture's pixels cannot be read");
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfSize = DWORD(bytes.size());
  file.bfOffBits = DWORD(offset);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  return bytes;
}

std::wstring full_path(std::wstring_view path) {
  const std::wstring name(path);
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = size ? GetFullPathNameW(name.c_str(), size, full.data(), nullptr) : 0;
  if (length == 0 || length >= size) throw PictureError("not a file name");
  full.resize(length);
  return full;
}

struct TemporaryFile {
  std::wstring path;
  ScopedFileHandle file;
};

// A new file in `folder` that no one else has: created exclusively under a fresh name.
TemporaryFile create_temporary_beside(const std::wstring& folder) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Narrow digits widened: the wide formatting functions would pull in more imports.
    const std::string number = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    std::wstring path = folder + L"~vx" + std::wstring(number.begin(), number.end()) + L".tmp";
    ScopedFileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) return {std::move(path), std::move(file)};
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  throw PictureError("the folder cannot be written");
}

}  // namespace

void save_picture_file(HBITMAP bitmap, std::wstring_view path) {
  const std::vector<std::uint8_t> bytes = bitmap_file_bytes(bitmap);
  const std::wstring target = full_path(path);
  const auto slash = target.find_last_of(L"\\/");
  if (slash == std::wstring::npos || slash + 1 == target.size()) throw PictureError("not a file name");
  TemporaryFile temporary = create_temporary_beside(target.substr(0, slash + 1));
  DWORD written = 0;
  const bool wrote = WriteFile(temporary.file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                     written == bytes.size();
  const bool closed = temporary.file.close();
  if (!wrote || !closed || !MoveFileExW(temporary.path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(temporary.path.c_str());
    throw PictureError("the picture file cannot be written");
  }
}

}  // namespace runtime
