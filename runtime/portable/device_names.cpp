#include "runtime/portable/device_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace runtime {
namespace {

// Compares with an upper-case ASCII word, ignoring the case of ASCII letters.
template <class Char>
bool same_word(std::basic_string_view<Char> text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](Char c, char w) {
    return (c >= 'a' && c <= 'z' ? Char(c - 'a' + 'A') : c) == Char(w);
  });
}

template <class Char>
bool is_port_number(Char c) {
  return (c >= '0' && c <= '9') || c == Char(0xB9) || c == Char(0xB2) || c == Char(0xB3);  // superscript 1, 2, 3
}

template <class Char>
bool is_device(std::basic_string_view<Char> name) {
  // The device's part ends at the first dot; blanks before it belong to no name.
  std::basic_string_view<Char> base = name.substr(0, std::min(name.find(Char('.')), name.size()));
  while (!base.empty() && base.back() == Char(' ')) base.remove_suffix(1);
  static constexpr std::array<std::string_view, 6> devices{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::any_of(devices.begin(), devices.end(), [&](std::string_view device) { return same_word(base, device); })) {
    return true;
  }
  if (base.size() != 4 || !is_port_number(base[3])) return false;
  return same_word(base.substr(0, 3), "COM") || same_word(base.substr(0, 3), "LPT");
}

}  // namespace

bool is_device_name(std::string_view name) { return is_device(name); }
bool is_device_name(std::wstring_view name) { return is_device(name); }

}  // namespace runtime
