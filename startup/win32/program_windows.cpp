/*
 * Builds the real window for each hand-over from Main. The preview and the saver stay in `window_`
 * for the message loop, while the dialog lives only within its call.
 */
#include "startup/win32/program_windows.h"

#include "preview/win32/preview_window.h"
#include "runtime/win32/program.h"
#include "saver/win32/saver_window.h"
#include "settings/win32/ini_settings_store.h"
#include "settings_dialog/win32/dialog_window.h"

namespace startup {

ProgramWindows::ProgramWindows(VorteloB& module) : module_(module) {}
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::open_preview() {
  auto preview = std::make_unique<preview::Vortelo_R>();
  // end_program does not return, so only a preview that was set up reaches `window_`.
  if (!preview::set_up_preview(runtime::command_line(), *preview)) end_program();
  window_ = std::move(preview);
}

void ProgramWindows::show_settings_dialog() {
  settings::IniSettingsStore settings_file;
  settings_dialog::Vortelo_P dialog(module_.Settings, settings_file);
  // Blocks until the dialog closes, so the local store outlives its use.
  dialog.show_modal();
}

void ProgramWindows::load_saver() {
  auto saver = std::make_unique<saver::Vortelo_S>(module_.Settings, module_.Session);
  saver->load();
  window_ = std::move(saver);
}

void ProgramWindows::end_program() { runtime::end_program(); }

}  // namespace startup
