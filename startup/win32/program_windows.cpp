#include "startup/win32/program_windows.h"

#include "runtime/win32/program.h"
#include "saver/win32/vortelo_s.h"

namespace startup {

ProgramWindows::ProgramWindows(VorteloB& module) : module_(module) {}
ProgramWindows::~ProgramWindows() = default;

// The preview and the settings dialog are still to come; until a mode has its window,
// the program ends as it would after that window closed.
void ProgramWindows::open_preview() { end_program(); }
void ProgramWindows::show_settings_dialog() {}

void ProgramWindows::load_saver() {
  auto saver = std::make_unique<saver::Vortelo_S>(module_);
  saver->load();
  saver_ = std::move(saver);
}

void ProgramWindows::end_program() { runtime::end_program(); }

}  // namespace startup
