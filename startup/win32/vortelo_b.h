#pragma once
// The program's module state: it lives for the whole run and every window reads it.
#include "startup/portable/settings_values.h"
#include "startup/win32/saver_session.h"

namespace startup {

struct VorteloB {
  SettingsRecord Settings;     // filled once by LoadSettings
  SystemSaverSession Session;  // the pointer and the saver-running flag of the saver mode
};

}  // namespace startup
