#pragma once
// The windows Main hands over to in the real program.
#include <memory>

#include "startup/win32/main.h"

namespace runtime {
class Form;
}

namespace startup {

class ProgramWindows final : public StartupTargets {
 public:
  explicit ProgramWindows(VorteloB& module);
  ~ProgramWindows() override;
  void open_preview() override;
  void show_settings_dialog() override;
  void load_saver() override;
  void end_program() override;

 private:
  VorteloB& module_;
  std::unique_ptr<runtime::Form> window_;  // the one window of the run, kept for the message loop
};

}  // namespace startup
