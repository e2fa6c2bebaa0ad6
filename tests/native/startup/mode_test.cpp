/*
 * Checks how a command line selects the start mode: ModeLetter takes the second character in upper
 * case, and mode_of maps the whole line to a Mode.
 */
#include "startup/portable/mode.h"

#include <gtest/gtest.h>

#include <string>

namespace startup {
namespace {

TEST(ModeLetter, SecondCharacterUpperCased) {
  EXPECT_EQ(ModeLetter(L"/s"), L'S');
  EXPECT_EQ(ModeLetter(L"-p 1234"), L'P');
  EXPECT_EQ(ModeLetter(L"/\u00e9"), L'\u00e9');
  EXPECT_EQ(ModeLetter(L"s"), std::nullopt);
  EXPECT_EQ(ModeLetter(L""), std::nullopt);
}

TEST(Mode, CommandLinesTheHostGives) {
  // An empty line has a mode of its own, while a single character, even a space, has no second
  // character and gives None. Whatever follows the letter, such as a number, does not change the
  // mode.
  const struct { const wchar_t* command_line; Mode mode; } cases[] = {
      {L"/s", Mode::Saver}, {L"/S", Mode::Saver}, {L"-s", Mode::Saver}, {L"/s 123", Mode::Saver},
      {L"/p 1234", Mode::Preview}, {L"/P:1234", Mode::Preview}, {L"-p 1234", Mode::Preview},
      {L"/c", Mode::Configuration}, {L"/c:5678", Mode::Configuration}, {L"/C 5678", Mode::Configuration},
      {L"", Mode::PlainSaver},
      {L"/a 1234", Mode::None}, {L"/x", Mode::None}, {L"s", Mode::None}, {L" ", Mode::None},
      {L"/\uff53", Mode::None},  // a full-width s is no mode letter
      {L"ss", Mode::Saver},      // only the second character counts
  };
  for (const auto& c : cases) {
    // The wide text is narrowed character by character, only to make the failure message
    // printable.
    EXPECT_EQ(mode_of(c.command_line), c.mode) << "for \"" << std::string(c.command_line, c.command_line + std::wcslen(c.command_line)) << "\"";
  }
}

}  // namespace
}  // namespace startup
