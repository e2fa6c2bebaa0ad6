#include "startup/portable/mode.h"

namespace startup {

std::optional<wchar_t> ModeLetter(std::wstring_view command_line) {
  if (command_line.size() < 2) return std::nullopt;
  const wchar_t c = command_line[1];
  // Only ASCII letters can name a mode, so ASCII upper-casing decides exactly as a full
  // Unicode upper-casing would.
  return (c >= L'a' && c <= L'z') ? wchar_t(c - L'a' + L'A') : c;
}

Mode mode_of(std::wstring_view command_line) {
  const auto letter = ModeLetter(command_line);
  if (letter == L'P') return Mode::Preview;
  if (letter == L'C') return Mode::Configuration;
  if (letter == L'S') return Mode::Saver;
  return command_line.empty() ? Mode::PlainSaver : Mode::None;
}

}  // namespace startup
