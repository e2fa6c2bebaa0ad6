/*
 * Looks characters up in one small table, by character for writing and by letter for reading, so a
 * pair added there serves both directions.
 */
#include "runtime/portable/backslash_escapes.h"

namespace runtime {

namespace {

struct Escape {
  char character, letter;
};

constexpr Escape control_escapes[] = {{'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

}  // namespace

std::optional<char> escape_letter(char c, char quote) {
  for (const auto& escape : control_escapes) {
    if (c == escape.character) return escape.letter;
  }
  // Inside double quotes a single quote needs no backslash.
  if (c == '\\' || c == quote) return c;
  return std::nullopt;
}

char unescaped(char letter) {
  for (const auto& escape : control_escapes) {
    if (letter == escape.letter) return escape.character;
  }
  return letter;
}

}  // namespace runtime
