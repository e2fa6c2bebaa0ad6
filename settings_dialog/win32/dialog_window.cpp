/*
 * Builds and runs the settings dialog. The constructor describes the controls, on_load creates
 * them and connects their handlers, and Form_Load then fills them from settings_ and zooms the
 * window open. Speed and count stay in the spinners until Cmd_Set_Click copies them out for
 * saving, while a press on the anti-alias rows changes settings_ at once. A step wrapped in
 * run_step can fail without stopping the steps after it.
 */
#include "settings_dialog/win32/dialog_window.h"

#include <shellapi.h>

#include "release_info.h"

#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"
#include "runtime/win32/events.h"
#include "runtime/win32/program.h"
#include "runtime/win32/resource_bytes.h"
#include "runtime/win32/screen.h"
#include "runtime/win32/screen_pointer.h"
#include "runtime/win32/text.h"
#include "settings/portable/setting_keys.h"
#include "settings/portable/settings_values.h"
#include "settings_dialog/portable/placement.h"
#include "settings_dialog/win32/backdrop.h"

namespace settings_dialog {
namespace {

using runtime::run_step;

// The address the last line opens and the credit line's name and version are set at build time.
constexpr wchar_t kAddress[] = L"" VORTELO_HOME_PAGE;
constexpr wchar_t kCredit[] = L"Designed by " VORTELO_DESIGNER "  Ver." VORTELO_VERSION_TEXT;

const COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

using runtime::twips;

std::wstring number_caption(long long value) { return runtime::from_utf8(runtime::number_text(value)); }

// The top end is the highest value, so the up arrow raises it.
runtime::ScrollBarLook spinner_look(double left, double top, settings::Setting setting) {
  // The range comes from the setting's key, so the spinner and the key's description cannot drift
  // apart. For the speed, {1, 20} puts 20 at the top end and 1 at the bottom.
  const settings::SettingRange range = settings::setting_key(setting).range;
  return {twips(left, top, 375, 315), range.max, range.min, 1, 1, 1};
}

runtime::LabelLook text_look(double left, double top, std::wstring caption, COLORREF colour, bool underline = false) {
  runtime::LabelLook look;
  // The size is left at zero because auto_size fits the label to its caption.
  look.place = twips(left, top, 0, 0);
  look.caption = std::move(caption);
  look.font.underline = underline;
  look.fore_color = colour;
  look.auto_size = true;
  return look;
}

runtime::LabelLook heading_look(double left, std::wstring caption) {
  runtime::LabelLook look;
  look.place = twips(left, 540, 1710, 195);
  look.caption = std::move(caption);
  look.fore_color = GetSysColor(COLOR_WINDOWTEXT);
  look.alignment = runtime::Alignment::Centre;
  return look;
}

void place_outline(runtime::Shape& shape, double left) { shape.move(twips(left, 480, 1695, 315)); }

// The picture is shared so that one loaded copy can serve several image controls. Loading may
// throw, so callers wrap this in run_step.
std::shared_ptr<const runtime::StoredPicture> stored_box(const wchar_t* name) {
  return std::make_shared<runtime::StoredPicture>(runtime::StoredPicture::from_resource(runtime::instance(), name));
}

runtime::FormLook dialog_look() {
  runtime::FormLook look;
  look.caption = kSettingsCaption;
  look.back_color = RGB(0x80, 0x80, 0x80);
  look.place = twips(0, 0, 6810, 2940);
  look.inner_size = true;
  return look;
}

}  // namespace

void shell_open(HWND owner, const std::string& address) {
  // The shell uses `owner` as the parent of any message it shows.
  ShellExecuteA(owner, "open", address.c_str(), "", "", SW_SHOWNORMAL);
}

// Controls of other kinds are passed over. `enable` counts only when `initialise` is false, and a
// button that throws does not keep the rest from their turn.
void InitialiseButtons(const runtime::Container& form, bool initialise, bool enable) {
  for (runtime::ChildControl* control : form.controls()) {
    auto* user_control = dynamic_cast<runtime::UserControl*>(control);
    if (!user_control || user_control->type_name() != "Vortelo.Command") continue;
    run_step([&] {
      if (initialise) {
        user_control->invoke("Initialize");
      } else {
        user_control->let("Enabled", enable);
      }
    });
  }
}

// The anti-alias images and labels are numbered in opposite senses. Image 0 and label 1 (off)
// share the upper row at 900 twips, image 1 and label 0 (on) the lower one at 1140, so an image's
// index equals the row value but a label's does not. The captions of 999 stand only until
// Form_Load sets the real numbers.
Vortelo_P::Vortelo_P(settings::SettingsRecord& settings, settings::SettingsStore& store, DialogPlatform platform)
    : Form(dialog_look()),
      settings_(settings),
      store_(store),
      settings_file_(store.location()),
      platform_(std::move(platform)),
      Pic_C({twips(240, 240, 6315, 1875), RGB(0xC0, 0xC0, 0xC0)}),
      lbl{runtime::Label(heading_look(180, L"回転速度")), runtime::Label(text_look(240, 2220, kCredit, kWhite)),
          runtime::Label(heading_look(2220, L"回転数")), runtime::Label(heading_look(4260, L"ｱﾝﾁｴｲﾘｱｽ"))},
      VS_Fast(spinner_look(780, 900, settings::Setting::RotationSpeed)),
      VS_Kaiten(spinner_look(2880, 900, settings::Setting::RotationCount)),
      lbl_Fast(text_look(1200, 960, L"999", GetSysColor(COLOR_WINDOWTEXT))),
      lbl_Kaiten(text_look(3300, 960, L"999", GetSysColor(COLOR_WINDOWTEXT))),
      Img_Anti{{runtime::Image({twips(4800, 900, 195, 195)}), runtime::Image({twips(4800, 1140, 195, 195)})}},
      lbl_Anti{{runtime::Label(text_look(5040, 1140, L"有効", GetSysColor(COLOR_WINDOWTEXT))),
                runtime::Label(text_look(5040, 900, L"無効", GetSysColor(COLOR_WINDOWTEXT)))}},
      lbl_URL(text_look(240, 2460, kAddress, kWhite, true)),
      Cmd_Set("Cmd_Set", {twips(3960, 2280, 1275, 375)}),
      Cmd_Can("Cmd_Can", {twips(5280, 2280, 1275, 375)}),
      Img_Ra{{runtime::Image({twips(240, 4320, 180, 180)}), runtime::Image({twips(480, 4320, 180, 180)})}} {
  // The stored form: its buttons' captions and font.
  run_step([this] {
    set_stored_properties(runtime::form_properties_resource(runtime::instance(), L"VORTELO_P_PROPERTIES"));
  });
  place_outline(Shape1, 180);
  place_outline(Shape2, 2220);
  place_outline(Shape4, 4260);
}

void Vortelo_P::on_load() {
  // The controls come first, as a stored form's controls exist before its load handler.
  set_icon(LoadIconW(runtime::instance(), L"VORTELO_ICON"));
  // The panel must exist before the scroll bars and images that are created inside it.
  Pic_C.create_in(*this);
  const std::initializer_list<runtime::Windowless*> in_panel{
      &Shape1, &label(8), &Shape2, &label(10), &Shape4, &label(11), &lbl_Fast, &lbl_Kaiten, &lbl_Anti[1], &lbl_Anti[0]};
  for (runtime::Windowless* control : in_panel) Pic_C.add(*control);
  // The panel ends at 240 + 1875 = 2115 twips. These two lines stand below it, so the window
  // itself holds them.
  add(label(9));
  add(lbl_URL);
  for (runtime::VScrollBar* bar : {&VS_Fast, &VS_Kaiten}) bar->create_in(Pic_C);
  // From here on, the number beside a spinner follows its value without any other code having to
  // update it.
  VS_Fast.on_change = [this] { lbl_Fast.set_caption(number_caption(VS_Fast.value())); };
  VS_Kaiten.on_change = [this] { lbl_Kaiten.set_caption(number_caption(VS_Kaiten.value())); };
  for (runtime::Image& mark : Img_Anti) mark.create_in(Pic_C);
  // Which element was pressed plays no part.
  Img_Anti.share(&runtime::MouseHandlers::on_mouse_down,
                 [this](int, const runtime::MouseEvent&) { toggle_anti_alias(); });
  lbl_Anti.share(&runtime::MouseHandlers::on_mouse_down,
                 [this](int, const runtime::MouseEvent&) { toggle_anti_alias(); });
  // A click on the address is a left press followed by a left release, both on the label. Pressing
  // another button clears the flag.
  lbl_URL.on_mouse_down = [this](const runtime::MouseEvent& event) {
    address_pressed_ = event.button == runtime::kLeftButton;
  };
  lbl_URL.on_mouse_up = [this](const runtime::MouseEvent& event) {
    const bool inside = event.x >= 0 && event.y >= 0 && event.x < lbl_URL.width() && event.y < lbl_URL.height();
    // The exchange stands first so that every release clears the flag, even one outside the label;
    // a press that is dragged away cannot be completed by a later release.
    if (std::exchange(address_pressed_, false) && event.button == runtime::kLeftButton && inside) lbl_URL_Click();
  };
  for (controls::Command* button : {&Cmd_Set, &Cmd_Can}) button->create_in(*this);
  Cmd_Set.on_click = [this] { Cmd_Set_Click(); };
  // Closing this way writes nothing to the store and drops the spinners' values. An anti-alias
  // choice already made stays in settings_.
  Cmd_Can.on_click = [this] { unload(); };
  // Both boxes stand at 4320 twips, below the dialog's height of 2940, so they are out of view.
  // They only hold the two pictures that show_anti_alias_choice passes on to the visible images.
  run_step([this] { Img_Ra[0].set_picture(stored_box(L"BOX_UNMARKED")); });
  run_step([this] { Img_Ra[1].set_picture(stored_box(L"BOX_MARKED")); });
  for (runtime::Image& box : Img_Ra) box.create_in(*this);
  // Comes last because it needs the controls, their handlers and the two box pictures in place.
  Form_Load();
}

void Vortelo_P::Form_Load() {
  run_step([this] {
    // The outer size is used, so the frame and caption count when the window is placed.
    const runtime::TwipsRect outer = place<runtime::Twips>();
    const DialogPlace at = dialog_place(runtime::screen_width_twips().value, runtime::screen_height_twips().value,
                                        outer.width.value, outer.height.value);
    move(runtime::Twips(at.left), runtime::Twips(at.top));
  });
  InitialiseButtons(*this, true, true);
  run_step([this] { VS_Fast.set_value(settings_.RotationSpeed); });
  // A step of its own, so the label shows the stored number even if the spinner cannot take it.
  run_step([this] { lbl_Fast.set_caption(number_caption(settings_.RotationSpeed)); });
  run_step([this] { VS_Kaiten.set_value(settings_.RotationCount); });
  run_step([this] { lbl_Kaiten.set_caption(number_caption(settings_.RotationCount)); });
  show_anti_alias_choice();
  lbl_URL.set_pointer(LoadCursorW(runtime::instance(), L"POINTING_HAND"));
  // Read once and kept, so that on_unload zooms back to the same point wherever the pointer is by
  // then.
  ZoomOrigin_.record(pointer_position());
  // The zoom follows the move and the filling of the controls, so it opens a finished window at
  // its final place.
  run_step([this] { ZoomOpen(hwnd(), ZoomOrigin_, platform_.animate); });
}

void Vortelo_P::on_resize() {
  // The bands are scaled to the height, so a new size needs both backdrops computed again.
  draw_backdrop(*this, BandTint::Blue);
  draw_backdrop(Pic_C, BandTint::Grey);
}

void Vortelo_P::on_unload() {
  run_step([this] { ZoomClose(hwnd(), ZoomOrigin_, platform_.animate); });
}

// The image whose index is the row shown gets the marked box, the other the unmarked one.
void Vortelo_P::show_anti_alias_choice() {
  const int row = anti_alias_row(settings_.AntiAliasValue);
  run_step([&] { Img_Anti[std::size_t(row)].set_picture(Img_Ra[1].picture()); });
  // The row is 0 or 1, so row ^ 1 is the other index. The two pictures are set in separate steps,
  // and a failure of one leaves the other to be shown.
  run_step([&] { Img_Anti[std::size_t(row ^ 1)].set_picture(Img_Ra[0].picture()); });
}

// Any press on either row flips the choice, also on the row already marked.
void Vortelo_P::toggle_anti_alias() {
  settings_.AntiAliasValue = anti_alias_after_press(settings_.AntiAliasValue);
  show_anti_alias_choice();
}

// Saves from a copy of settings_: the anti-alias value comes along as the presses left it, and the
// speed and count in settings_ itself stay as they were.
void Vortelo_P::Cmd_Set_Click() {
  // The spinners keep to their ranges, so their values fit the record's fields.
  settings::SettingsRecord chosen = settings_;
  chosen.RotationSpeed = std::int16_t(VS_Fast.value());
  chosen.RotationCount = std::int16_t(VS_Kaiten.value());
  if (!settings::save_settings(chosen, store_)) {
    runtime::message_box(L"設定を保存できませんでした。\n" + settings_file_, kSettingsCaption, runtime::MessageIcon::Error);
  }
  // The dialog closes after a failed save too, once the message has been dismissed.
  unload();
}

void Vortelo_P::lbl_URL_Click() {
  // Held until the handler returns, so it covers the whole call that opens the address.
  const runtime::BusyPointer busy;
  // The text opened is the label's own caption, so it cannot differ from the address shown.
  run_step([this] { platform_.open_address(hwnd(), runtime::to_ansi(lbl_URL.caption())); });
}

}  // namespace settings_dialog
