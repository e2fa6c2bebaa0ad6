#pragma once
// The program's module state: it lives for the whole run and every window reads it.
#include "settings/portable/settings_record.h"
#include "startup/win32/system_saver_session.h"

namespace startup {

struct VorteloB {
  settings::SettingsRecord Settings;  // filled once from the settings file
  SystemSaverSession Session;         // the pointer and the saver-running flag of the saver mode
};

}  // namespace startup
