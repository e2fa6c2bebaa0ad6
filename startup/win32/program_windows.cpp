#include "startup/win32/program_windows.h"

#include "runtime/win32/program.h"
#include "saver/win32/vortelo_s.h"
#include "startup/win32/preview_window.h"

namespace startup {
namespace {

saver::SaverSettings saver_settings(const SettingsRecord& settings) {
  return {settings.RotationSpeed, settings.RotationCount, settings.AntiAliasOn};
}

}  // namespace

ProgramWindows::ProgramWindows(VorteloB& module) : module_(module) {}
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::open_preview() {
  auto preview = std::make_unique<Vortelo_R>();
  if (!set_up_preview(runtime::command_line(), *preview)) end_program();
  window_ = std::move(preview);
}

// The settings dialog is still to come; until then the program ends as it would after
// the dialog closed.
void ProgramWindows::show_settings_dialog() {}

void ProgramWindows::load_saver() {
  auto saver = std::make_unique<saver::Vortelo_S>(saver_settings(module_.Settings), module_.Session);
  saver->load();
  window_ = std::move(saver);
}

void ProgramWindows::end_program() { runtime::end_program(); }

}  // namespace startup
