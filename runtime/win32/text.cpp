/*
 * Converts between wide text and ANSI or UTF-8 bytes in two passes: one call measures, the next
 * fills a string of that size. Lengths are passed explicitly, so the sizes count no terminator.
 * Empty input returns early, because the Windows calls treat a length of 0 as an error, and a
 * failed measurement gives an empty string.
 */
#include "runtime/win32/text.h"

#include <windows.h>

namespace runtime {
namespace {

// Converts exactly; returns false when a character has no ANSI spelling.
bool ansi_exactly(std::wstring_view text, std::string& out) {
  out.clear();
  if (text.empty()) return true;
  BOOL lossy = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a look-alike letter could stand in for the real one and the text
  // would still pass as exact.
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), int(text.size()),
                                       nullptr, 0, nullptr, &lossy);
  if (size <= 0) return false;
  out.resize(size);
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), int(text.size()), out.data(), size,
                      nullptr, &lossy);
  return !lossy;
}

std::wstring wide_from(UINT code_page, std::string_view text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(code_page, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring out(size > 0 ? size : 0, L'\0');
  if (size > 0) MultiByteToWideChar(code_page, 0, text.data(), int(text.size()), out.data(), size);
  return out;
}

}  // namespace

std::string to_ansi(std::wstring_view text) {
  std::string out;
  // The verdict is dropped: unspellable characters come out as the code page's default character.
  ansi_exactly(text, out);
  return out;
}

std::wstring from_ansi(std::string_view text) { return wide_from(CP_ACP, text); }
std::wstring from_utf8(std::string_view text) { return wide_from(CP_UTF8, text); }

std::string to_utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size > 0 ? size : 0, '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::string ansi_path(std::wstring_view path) {
  std::string ansi;
  if (ansi_exactly(path, ansi)) return ansi;

  const auto slash = path.rfind(L'\\');
  if (slash == std::wstring_view::npos) return ansi;
  const std::wstring folder(path.substr(0, slash));
  const DWORD size = GetShortPathNameW(folder.c_str(), nullptr, 0);
  // The measured size includes the terminator, hence the trim below: a null left between the
  // folder and the appended "\name" would end the path early for C-string readers.
  std::wstring short_folder(size, L'\0');
  if (size == 0 || GetShortPathNameW(folder.c_str(), short_folder.data(), size) == 0) return ansi;
  short_folder.resize(wcslen(short_folder.c_str()));
  return to_ansi(short_folder.append(path.substr(slash)));
}

}  // namespace runtime
