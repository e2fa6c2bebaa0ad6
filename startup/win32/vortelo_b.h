#pragma once
// The program's module state: it lives for the whole run and every window reads it.
#include "startup/portable/settings_values.h"

namespace startup {

struct VorteloB {
  SettingsRecord Settings;    // filled once by LoadSettings
  bool CursorHidden = false;  // the pointer hidden at start has not been shown again
  bool SaverRunningSet = false;  // the saver-running flag set at start is not yet cleared
};

}  // namespace startup
