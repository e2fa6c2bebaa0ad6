#pragma once
// The entry procedure: refuses to run beside an open saver or settings window, reads the
// mode from the command line and hands over to the window that mode needs.
#include <string_view>

#include "startup/win32/module_state.h"

namespace startup {

// What Main hands over to. The program opens its real windows; tests record the calls.
class StartupTargets {
 public:
  virtual ~StartupTargets() = default;
  virtual void open_preview() = 0;          // the sample picture in the host's pane
  virtual void show_settings_dialog() = 0;  // returns when the dialog has closed
  virtual void load_saver() = 0;            // builds and shows the full-screen saver
  virtual void end_program() = 0;           // the program never returns from it
};

void Main(std::wstring_view command_line, VorteloB& module, StartupTargets& targets);

}  // namespace startup
