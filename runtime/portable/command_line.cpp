#include "runtime/portable/command_line.h"

namespace runtime {

std::wstring_view arguments_after_program_name(std::wstring_view full) {
  std::size_t i = 0;
  if (!full.empty() && full.front() == L'"') {
    // A quoted name ends at its closing quote (or with the text when there is none).
    const auto close = full.find(L'"', 1);
    i = close == std::wstring_view::npos ? full.size() : close + 1;
  } else {
    while (i < full.size() && full[i] != L' ' && full[i] != L'\t') ++i;
  }
  while (i < full.size() && (full[i] == L' ' || full[i] == L'\t')) ++i;
  return full.substr(i);
}

}  // namespace runtime
