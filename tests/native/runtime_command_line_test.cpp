/*
 * Pins where the program's name ends and its arguments begin in a full command line.
 */
#include "runtime/portable/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

TEST(CommandLine, TextAfterTheProgramName) {
  // A quoted name ends at its closing quote, even with no blank following. Blanks before the
  // arguments are dropped, those after them kept.
  const struct { const wchar_t* full; const wchar_t* args; } cases[] = {
      {L"C:\\WINDOWS\\VORTELO.SCR /s", L"/s"},
      {L"\"C:\\Program Files\\Vortelo.scr\" /p 1234", L"/p 1234"},
      {L"\"C:\\a b\\Vortelo.scr\"/c:5678", L"/c:5678"},
      {L"Vortelo.scr", L""},
      {L"Vortelo.scr  \t /S  ", L"/S  "},
      {L"VORTELO.SCR\t/s", L"/s"},
      {L"\"C:\\a b\\Vortelo.scr\"\t/c", L"/c"},
      {L"\"unterminated /s", L""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::wstring(arguments_after_program_name(c.full)), c.args);
  }
}

}  // namespace
}  // namespace runtime
