/*
 * Builds the library's full path in the system folder, loads it, and lets its exported check
 * decide; each failure on the way yields false.
 */
#include "saver/win32/password_check.h"

#include <string>

namespace saver {
namespace {

std::wstring system_library(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // When the buffer is too small, the call returns the size it needs, so a length of MAX_PATH or
  // more means no usable path.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(folder, length) + L"\\" + name;
}

}  // namespace

bool VerifyScreenSavePwd(HWND owner) {
  const std::wstring path = system_library(L"password.cpl");
  if (path.empty()) return false;
  // A full path: the loader searches no other folder for it.
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) return false;
  using Check = BOOL(WINAPI*)(HWND);
  const auto check = reinterpret_cast<Check>(reinterpret_cast<void*>(GetProcAddress(library, "VerifyScreenSavePwd")));
  // A missing export leaves check null and counts as refused.
  const bool ok = check && check(owner) != FALSE;
  FreeLibrary(library);
  return ok;
}

}  // namespace saver
