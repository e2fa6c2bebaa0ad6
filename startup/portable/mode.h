#pragma once
// What the command line asks the program to do.
//
// The system's screen-saver host passes a slash or dash and a letter: s runs the saver,
// p HWND shows the preview in the host's pane, c[:HWND] opens the settings dialog, and
// a HWND asks for a password change, which this saver does not offer.
#include <optional>
#include <string_view>

namespace startup {

// The second character of the upper-cased command line; none when it has fewer than two.
std::optional<wchar_t> ModeLetter(std::wstring_view command_line);

enum class Mode {
  Preview,        // "P": the sample picture in the host's pane; settings are not read
  Configuration,  // "C": the settings dialog, modal; the program ends when it closes
  Saver,          // "S": pointer hidden, saver-running flag set, full-screen saver
  PlainSaver,     // empty command line: the saver without the two system steps
  None,           // anything else: the settings are read, then the program ends
};

Mode mode_of(std::wstring_view command_line);

}  // namespace startup
