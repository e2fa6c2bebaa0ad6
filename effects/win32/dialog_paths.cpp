/*
 * Turns the raw text of a file dialog's buffer into a path, by cutting at the first character 0
 * for loading and by joining across them for saving.
 */
#include "effects/win32/dialog_paths.h"

#include <algorithm>

namespace effects {
namespace {

std::wstring_view without_blanks_around(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

bool ends_with_bmp(std::wstring_view name) {
  constexpr std::wstring_view extension = L".bmp";
  if (name.size() < extension.size()) return false;
  return std::equal(extension.begin(), extension.end(), name.end() - extension.size(), [](wchar_t want, wchar_t got) {
    return want == (got >= L'A' && got <= L'Z' ? wchar_t(got - L'A' + L'a') : got);
  });
}

}  // namespace

std::wstring opened_path(std::wstring_view dialog_text) {
  return std::wstring(without_blanks_around(dialog_text.substr(0, dialog_text.find(L'\0'))));
}

std::wstring saved_path(std::wstring_view dialog_text) {
  std::wstring joined(dialog_text);
  // The zeros go before the trimming: a 0 at the buffer's end would otherwise shield the blanks
  // before it.
  std::erase(joined, L'\0');
  std::wstring name(without_blanks_around(joined));
  // A buffer of blanks alone gives ".bmp".
  if (!ends_with_bmp(name)) name += L".bmp";
  return name;
}

}  // namespace effects
