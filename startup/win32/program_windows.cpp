#include "startup/win32/program_windows.h"

#include "runtime/win32/program.h"

namespace startup {

// The preview, the settings dialog and the saver window are still to come; until a mode
// has its window, the program ends as it would after that window closed.
void ProgramWindows::open_preview() { end_program(); }
void ProgramWindows::show_settings_dialog() {}
void ProgramWindows::load_saver() { end_program(); }

void ProgramWindows::end_program() { runtime::end_program(); }

}  // namespace startup
