/*
 * Checks how a Windows command line is split into the program name and the text after it, with one
 * table of lines and the text expected from each, covering quotes, blanks, tabs and lines with
 * nothing after the name.
 */
#include "runtime/portable/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

TEST(CommandLine, TextAfterTheProgramName) {
  const struct {
    const char* what;
    const wchar_t* full;
    const wchar_t* args;
  } cases[] = {
      {"a name without blanks ends at the first blank", L"C:\\WINDOWS\\VORTELO.SCR /s", L"/s"},
      {"a quoted name ends at its closing quote", L"\"C:\\Program Files\\Vortelo.scr\" /p 1234", L"/p 1234"},
      {"no blank after the closing quote", L"\"C:\\a b\\Vortelo.scr\"/c:5678", L"/c:5678"},
      {"the name alone", L"Vortelo.scr", L""},
      {"blanks and tabs before the text go, those after it stay", L"Vortelo.scr  \t /S  ", L"/S  "},
      {"a tab after the name", L"VORTELO.SCR\t/s", L"/s"},
      {"a tab after the closing quote", L"\"C:\\a b\\Vortelo.scr\"\t/c", L"/c"},
      {"an unterminated quote takes the whole line as the name", L"\"unterminated /s", L""},
      {"an empty command line", L"", L""},
  };
  for (const auto& c : cases) {
    // Building a std::wstring makes this a comparison of characters, not of pointers.
    EXPECT_EQ(std::wstring(arguments_after_program_name(c.full)), c.args) << c.what;
  }
}

}  // namespace
}  // namespace runtime
