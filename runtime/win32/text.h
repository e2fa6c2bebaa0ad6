#pragma once
// Conversions between the wide text the UI shows and the ANSI bytes the profile
// functions and older interfaces take.
#include <string>
#include <string_view>

namespace runtime {

std::string to_ansi(std::wstring_view text);
std::wstring from_ansi(std::string_view text);

// The UTF-8 of portable code (stored properties, font names).
std::string to_utf8(std::wstring_view text);
std::wstring from_utf8(std::string_view text);

// A path the ANSI file functions can open. Where the path holds characters the ANSI code
// page cannot spell, its folder's short (8.3) form is used instead, which always can;
// the file name itself must be spellable.
std::string ansi_path(std::wstring_view path);

}  // namespace runtime
