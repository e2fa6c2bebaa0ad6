#pragma once
// VorteloFx, the workbench of the picture-effects class: the class's holding form.
//
// One picture box fills the window and grows and shrinks with it; one clsASMpic instance
// is bound to it. The File menu opens and saves picture files through the class's
// dialogs, the Edit menu undoes the last effect or goes back to the picture as loaded, and
// the Effects menu runs each effect member (effect_rows.h) with the fill colour picked in
// the class's colour dialog.
#include <cstdint>
#include <vector>

#include "effects/win32/cls_asm_pic.h"
#include "runtime/win32/menu_form.h"

namespace workbench {

class WorkbenchForm final : public runtime::MenuForm {
 public:
  WorkbenchForm();

 protected:
  void on_load() override;
  void on_menu(int id) override;
  void on_resize() override;

 private:
  void run_effect(std::size_t row);
  void pick_fill_colour();

  runtime::PictureBox box_;
  effects::clsASMpic pic_;  // after the box: it lets go of the box first
  std::int32_t fill_ = -1;  // a negative colour number: the box's back colour
  std::vector<std::vector<double>> last_values_;  // per effect row
};

}  // namespace workbench
