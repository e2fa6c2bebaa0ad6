#pragma once
// The backslash escapes of quoted text, one table for writing and reading: \n, \r, \t,
// \\ and the quote character itself.
#include <optional>

namespace runtime {

// The letter that follows the backslash for `c` inside text quoted with `quote`, or
// nothing when `c` stands as itself.
std::optional<char> escape_letter(char c, char quote);

// What a backslash and `letter` stand for: the character for n, r and t, the letter
// itself otherwise (so \\ and an escaped quote read back as they were written).
char unescaped(char letter);

}  // namespace runtime
