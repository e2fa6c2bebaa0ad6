#pragma once
// VorteloFx, the workbench of the picture-effects class: the class's holding form.
//
// One picture box fills the window and grows and shrinks with it; one clsASMpic instance
// is bound to it. The File menu opens and saves picture files through the class's
// dialogs, the Edit menu undoes the last effect or goes back to the picture as loaded, and
// the Effects menu runs each effect member (effect_rows.h) with the fill colour. That
// colour starts as the box's back colour, is picked in the class's colour dialog, and is
// shown on the menu's fill command as a swatch and a colour text ("&H4F4F2F").
#include <cstdint>
#include <vector>

#include "effects/win32/picture_effects.h"
#include "runtime/win32/gdi_scope.h"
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
  void show_fill_colour();

  runtime::PictureBox box_;
  effects::clsASMpic pic_;  // after the box: it lets go of the box first
  std::int32_t fill_;       // the colour number the effects draw and fill with
  runtime::GdiObject<HBITMAP> fill_swatch_;  // shown on the menu's fill command
  std::vector<std::vector<double>> last_values_;  // per effect row
};

}  // namespace workbench
