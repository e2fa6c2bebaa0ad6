#pragma once
// The windows Main hands over to in the real program.
#include "startup/win32/main.h"

namespace startup {

class ProgramWindows final : public StartupTargets {
 public:
  explicit ProgramWindows(VorteloB& module) : module_(module) {}
  void open_preview() override;
  void show_settings_dialog() override;
  void load_saver() override;
  void end_program() override;

 private:
  VorteloB& module_;
};

}  // namespace startup
