#include "startup/win32/main.h"

#include <windows.h>

#include "runtime/win32/program.h"
#include "startup/portable/mode.h"
#include "startup/win32/settings_store.h"
#include "startup/win32/system_state.h"

namespace startup {
namespace {

bool instance_is_open() {
  // Both searches are always made. The wide API finds the Japanese caption whatever the
  // system's code page is.
  const bool saver = FindWindowW(nullptr, kSaverCaption) != nullptr;
  const bool settings = FindWindowW(nullptr, kSettingsCaption) != nullptr;
  return saver || settings;
}

// Undoes what the saver mode changed in the system, however the program ends. After a
// regular exit, which already restored both, it does nothing.
void restore_saver_changes(VorteloB& module) {
  if (module.SaverRunningSet) {
    SetSaverRunning(true);
    module.SaverRunningSet = false;
  }
  if (module.CursorHidden) {
    ShowCursor(TRUE);
    module.CursorHidden = false;
  }
}

}  // namespace

void Main(std::wstring_view command_line, VorteloB& module, StartupTargets& targets) {
  if (instance_is_open()) return targets.end_program();

  const Mode mode = mode_of(command_line);
  if (mode == Mode::Preview) return targets.open_preview();

  LoadSettings(module);

  if (mode == Mode::Configuration) {
    targets.show_settings_dialog();
    return targets.end_program();
  }
  if (mode == Mode::None) return targets.end_program();

  if (mode == Mode::Saver) {
    runtime::on_program_end([&module] { restore_saver_changes(module); });
    ShowCursor(FALSE);
    module.CursorHidden = true;
    SetSaverRunning(false);
    module.SaverRunningSet = true;
  }
  targets.load_saver();
}

}  // namespace startup
