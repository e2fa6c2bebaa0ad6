#pragma once
// The program's command line as the forms runtime hands it over: the text after the
// program's own name, without the blanks that separate them.
#include <string_view>

namespace runtime {

// `full` is the whole command line as the system gives it (GetCommandLineW), whose first
// word is the program's name, quoted when it holds blanks.
std::wstring_view arguments_after_program_name(std::wstring_view full);

}  // namespace runtime
