/*
 * Picks one path through the program from the open windows and the command line, then hands over
 * to `targets`. Settings are loaded before the dialog or the saver is built, since both work on
 * `module.Settings`.
 */
#include "startup/win32/main.h"

#include <windows.h>

#include "saver/win32/saver_window.h"
#include "settings/portable/settings_values.h"
#include "settings/win32/ini_settings_store.h"
#include "settings_dialog/win32/dialog_window.h"
#include "startup/portable/mode.h"

namespace startup {
namespace {

bool instance_is_open() {
  // Both searches are always made. The wide API finds the Japanese caption whatever the
  // system's code page is.
  const bool saver = FindWindowW(nullptr, saver::kSaverCaption) != nullptr;
  const bool settings = FindWindowW(nullptr, settings_dialog::kSettingsCaption) != nullptr;
  return saver || settings;
}

}  // namespace

void Main(std::wstring_view command_line, VorteloB& module, StartupTargets& targets) {
  // Comes before the mode is read, so an open saver or settings window stops a preview too.
  if (instance_is_open()) return targets.end_program();

  const Mode mode = mode_of(command_line);
  if (mode == Mode::Preview) return targets.open_preview();

  settings::IniSettingsStore settings_file;
  settings::load_settings(module.Settings, settings_file);

  if (mode == Mode::Configuration) {
    targets.show_settings_dialog();
    return targets.end_program();
  }
  if (mode == Mode::None) return targets.end_program();

  // Must precede load_saver, which builds the saver around this session; PlainSaver skips it and
  // leaves pointer and flag alone.
  if (mode == Mode::Saver) module.Session.begin();
  targets.load_saver();
}

}  // namespace startup
