#pragma once
// `Vortelo_P`, the settings dialog: the rotation speed (1 to 20) and count (1 to 10) on two
// scroll bars used as spinners, the anti-alias choice as two marked rows, the image buttons
// `Cmd_Set` (writes all three settings and closes) and `Cmd_Can` (closes), a credit line and
// the author's address, which opens in the browser. A banded backdrop covers the window and
// its input panel `Pic_C`; it zooms open from the pointer and closed back into it.
//
// The program shows it modally (show_modal) and hands it its settings record and the store
// the settings are written to; the speed and count live in the scroll bars until `Cmd_Set`,
// the anti-alias value is the record's own and is flipped in place. Every step of a
// handler stands on its own: a step that fails is skipped. The one failure reported is a
// setting `Cmd_Set` could not store: a message naming the file says so before the dialog
// closes, so a lost change is never taken for a saved one.
//
// The window's inside is 6810 x 2940 twips, so that the buttons' bottom rows and the
// margins around `Pic_C` fit; the outer size follows from the caption and border.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "controls/win32/command.h"
#include "runtime/win32/control_array.h"
#include "runtime/win32/form.h"
#include "runtime/win32/image.h"
#include "runtime/win32/label.h"
#include "runtime/win32/scroll_bar.h"
#include "settings/portable/settings_record.h"
#include "settings/portable/settings_store.h"
#include "settings_dialog/portable/anti_alias_choice.h"
#include "settings_dialog/win32/zoom.h"

namespace settings_dialog {

// The dialog's caption: an open window with it marks a running instance.
inline constexpr wchar_t kSettingsCaption[] = L"Vorteloの設定";

// Opens a web address with the shell's "open" verb; the result is not looked at.
using OpenAddress = std::function<void(HWND owner, const std::string& address)>;
void shell_open(HWND owner, const std::string& address);

// What the dialog calls on the platform, replaceable by tests.
struct DialogPlatform {
  AnimateRects animate = draw_animated_rects;
  OpenAddress open_address = shell_open;
};

// For each control of `form` that is a `Command`: `Initialize` when `initialise`, otherwise
// `Enabled` set to `enable`. The members are reached by name; a failing step is skipped.
void InitialiseButtons(const runtime::Container& form, bool initialise, bool enable);

class Vortelo_P final : public runtime::Form {
 public:
  // `settings` and `store` must outlive the dialog.
  Vortelo_P(settings::SettingsRecord& settings, settings::SettingsStore& store, DialogPlatform platform = {});

  // For tests: the parts a user sees and works.
  runtime::PictureBox& input_panel() { return Pic_C; }
  runtime::VScrollBar& speed_bar() { return VS_Fast; }
  runtime::VScrollBar& count_bar() { return VS_Kaiten; }
  const runtime::Label& speed_label() const { return lbl_Fast; }
  const runtime::Label& count_label() const { return lbl_Kaiten; }
  const runtime::Label& address_label() const { return lbl_URL; }
  const runtime::Label& credit_label() const { return lbl[1]; }
  const runtime::Label& anti_alias_label(int index) const { return lbl_Anti[index]; }
  const runtime::Image& anti_alias_mark(int index) const { return Img_Anti[index]; }
  const runtime::Image& box_picture(int index) const { return Img_Ra[index]; }
  controls::Command& set_button() { return Cmd_Set; }
  controls::Command& cancel_button() { return Cmd_Can; }
  const ZoomOrigin& zoom_origin() const { return ZoomOrigin_; }

 private:
  void on_load() override;
  void on_unload() override;
  void on_resize() override;

  runtime::Label& label(int index) { return lbl[index - 8]; }  // lbl(index)
  void Form_Load();
  void show_anti_alias_choice();
  void toggle_anti_alias();
  void Cmd_Set_Click();
  void lbl_URL_Click();

  settings::SettingsRecord& settings_;
  settings::SettingsStore& store_;
  std::wstring settings_file_;  // named in the message when a setting cannot be stored
  DialogPlatform platform_;
  ZoomOrigin ZoomOrigin_;
  bool address_pressed_ = false;  // a left press on lbl_URL not yet released

  runtime::PictureBox Pic_C;
  runtime::Shape Shape1, Shape2, Shape4;
  std::array<runtime::Label, 4> lbl;  // lbl(8) to lbl(11): the three headings and, as lbl(9), the credit line
  runtime::VScrollBar VS_Fast, VS_Kaiten;
  runtime::Label lbl_Fast, lbl_Kaiten;
  runtime::ControlArray<runtime::Image, 2> Img_Anti;  // index: the anti-alias value of its row
  runtime::ControlArray<runtime::Label, 2> lbl_Anti;
  runtime::Label lbl_URL;
  controls::Command Cmd_Set, Cmd_Can;
  runtime::ControlArray<runtime::Image, 2> Img_Ra;  // only hold the unmarked (0) and marked (1) box pictures
};

}  // namespace settings_dialog
