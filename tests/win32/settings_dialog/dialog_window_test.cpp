// The settings dialog on a real window: what load shows, the spinners, the anti-alias
// toggle (a hand-edited value too), what Cmd_Set writes and says when it cannot, what
// Cmd_Can and the title bar do not write, the address with its pointers, the backdrop in
// the persistent surfaces and what the zoom passes to the platform (which Wine does not
// draw).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/win32/screen.h"
#include "runtime/win32/screen_pointer.h"
#include "runtime/win32/text.h"
#include "settings_dialog/portable/backdrop_bands.h"
#include "settings_dialog/win32/dialog_window.h"
#include "tests/support/settings_in_memory.h"
#include "tests/support/win32/message_box_watch.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/pump.h"

namespace settings_dialog {
namespace {

using test_support::kAntiKey;
using test_support::kCountKey;
using test_support::kSpeedKey;
using Written = test_support::StoredText;

struct Animation {
  int kind;
  RECT from, to;
};

bool same_rect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

std::string text(const RECT& r) {
  std::ostringstream out;
  out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
  return out.str();
}

struct Opened {
  std::string address;
  bool under_hourglass;
};

struct Size {
  long width, height, hot_x, hot_y;
  friend bool operator==(const Size&, const Size&) = default;
};

// The size and hot spot of an icon or cursor.
Size picture_size(HICON picture) {
  ICONINFO info{};
  if (!GetIconInfo(picture, &info)) return {};
  const runtime::GdiObject<HBITMAP> mask(info.hbmMask), colour(info.hbmColor);
  BITMAP bitmap{};
  GetObjectW(info.hbmMask, sizeof bitmap, &bitmap);
  // A cursor without colour bitmap keeps both masks in one, twice as high.
  const long height = colour ? bitmap.bmHeight : bitmap.bmHeight / 2;
  return {bitmap.bmWidth, height, long(info.xHotspot), long(info.yHotspot)};
}

class DialogTest : public ::testing::Test {
 protected:
  void open(std::int16_t speed, std::int16_t count, std::int16_t anti_alias) {
    settings_ = {speed, count, anti_alias, false};
    store_ = {};
    store_.where = settings_file;
    if (refused) store_.refused = {*refused};
    DialogPlatform platform;
    platform.animate = [this](HWND window, int kind, const RECT& from, const RECT& to) {
      EXPECT_EQ(window, dialog_->hwnd());
      animations.push_back({kind, from, to});
    };
    platform.open_address = [this](HWND owner, const std::string& address) {
      EXPECT_EQ(owner, dialog_->hwnd());
      opened.push_back({address, runtime::screen_mouse_pointer() == runtime::MousePointer::Hourglass});
    };
    dialog_ = std::make_unique<Vortelo_P>(settings_, store_, platform);
    dialog_->show();
  }
  void TearDown() override {
    if (dialog_) dialog_->unload();
    test_support::take_quit_message();
  }
  Vortelo_P& dialog() { return *dialog_; }

  // A press and release on a window, at a point of its client area.
  static void click(HWND window, POINT at, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    SendMessageW(window, down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, where);
    SendMessageW(window, up, 0, where);
  }
  static POINT middle_of(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  // The pointer comes over the button before the press, as with a real mouse: a press that
  // focuses a button the pointer has not reached raises no Click.
  void click_button(controls::Command& button) {
    SendMessageW(button.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    click(button.hwnd(), {10, 10});
  }
  void arrow(runtime::VScrollBar& bar, WORD code) {
    SendMessageW(dialog().input_panel().hwnd(), WM_VSCROLL, code, LPARAM(bar.hwnd()));
  }
  // Which anti-alias row shows the marked box: 0 top, 1 bottom, -1 none, 2 both.
  int marked_row() {
    const auto& marked = dialog().box_picture(1).picture();
    const bool top = dialog().anti_alias_mark(0).picture() == marked;
    const bool bottom = dialog().anti_alias_mark(1).picture() == marked;
    return top && bottom ? 2 : top ? 0 : bottom ? 1 : -1;
  }

  static constexpr wchar_t settings_file[] = L"C:\\設定\\Vortelo.ini";
  std::optional<std::string> refused;  // the key the store cannot write, if any
  const std::vector<Written>& written() const { return store_.written; }
  std::int16_t anti_alias() const { return settings_.AntiAliasValue; }
  std::vector<Animation> animations;
  std::vector<Opened> opened;

 private:
  settings::SettingsRecord settings_;  // the program's record, which the dialog changes in place
  test_support::SettingsInMemory store_;
  std::unique_ptr<Vortelo_P> dialog_;
};

TEST_F(DialogTest, LoadShowsTheStoredValuesAndMarksTheRow) {
  struct Case {
    std::int16_t speed, count, anti_alias;
    int speed_bar, count_bar;
    std::wstring speed_text, count_text;
    int marked;
  };
  const Case cases[] = {
      {10, 3, 1, 10, 3, L"10", L"3", 1},
      {20, 10, 0, 20, 10, L"20", L"10", 0},
      // Out of range: the bar keeps its design value 1, the label the stored number.
      {25, 0, 1, 1, 1, L"25", L"0", 1},
      {-7, 11, 1, 1, 1, L"-7", L"11", 1},
      // A hand-edited anti-alias value shows as off ("無効"), as the saver takes it.
      {1, 1, 2, 1, 1, L"1", L"1", 0},
      {1, 1, -1, 1, 1, L"1", L"1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", count " << c.count << ", anti-alias " << c.anti_alias);
    open(c.speed, c.count, c.anti_alias);
    EXPECT_EQ(dialog().speed_bar().value(), c.speed_bar);
    EXPECT_EQ(dialog().count_bar().value(), c.count_bar);
    EXPECT_EQ(dialog().speed_label().caption(), c.speed_text);
    EXPECT_EQ(dialog().count_label().caption(), c.count_text);
    EXPECT_EQ(marked_row(), c.marked);
    if (c.marked >= 0) {
      EXPECT_EQ(dialog().anti_alias_mark(c.marked ^ 1).picture(), dialog().box_picture(0).picture());
    }
    dialog().unload();
  }
}

TEST_F(DialogTest, TheInsideIsTheDesignSizeAndTheWindowSitsCentredAtOneThird) {
  open(10, 1, 1);
  RECT client{}, outer{};
  GetClientRect(dialog().hwnd(), &client);
  GetWindowRect(dialog().hwnd(), &outer);
  const runtime::Place design = runtime::twips(0, 0, 6810, 2940);
  EXPECT_EQ(client.right, design.width);
  EXPECT_EQ(client.bottom, design.height);
  // The buttons' bottom edge lies inside: 2280 + 375 twips.
  RECT button{};
  GetWindowRect(dialog().set_button().hwnd(), &button);
  MapWindowPoints(HWND_DESKTOP, dialog().hwnd(), reinterpret_cast<POINT*>(&button), 2);
  EXPECT_LE(button.bottom, client.bottom);
  // Placement uses the real outer size.
  const runtime::TwipsRect size = runtime::rect_in<runtime::Twips>(outer);
  const int left = int(std::nearbyint((runtime::screen_width_twips() - size.width).value)) / 2;
  const int top = int(std::nearbyint((runtime::screen_height_twips() - size.height).value)) / 3;
  EXPECT_EQ(outer.left, runtime::whole_pixels_x(runtime::Twips(left)));
  EXPECT_EQ(outer.top, runtime::whole_pixels_y(runtime::Twips(top)));
  EXPECT_EQ(GetWindowLongW(dialog().hwnd(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  wchar_t caption[64]{};
  GetWindowTextW(dialog().hwnd(), caption, 64);
  EXPECT_STREQ(caption, L"Vorteloの設定");
  const auto icon = HICON(SendMessageW(dialog().hwnd(), WM_GETICON, ICON_BIG, 0));
  ASSERT_NE(icon, nullptr) << "the window's own icon";
  EXPECT_EQ(picture_size(icon).width, 32);
}

TEST_F(DialogTest, ArrowsStepWithinTheEndsAndTheLabelsFollow) {
  open(19, 2, 1);
  arrow(dialog().speed_bar(), SB_LINEUP);
  EXPECT_EQ(dialog().speed_label().caption(), L"20");
  arrow(dialog().speed_bar(), SB_LINEUP);
  EXPECT_EQ(dialog().speed_bar().value(), 20);
  EXPECT_EQ(dialog().speed_label().caption(), L"20");
  arrow(dialog().count_bar(), SB_LINEDOWN);
  EXPECT_EQ(dialog().count_label().caption(), L"1");
  arrow(dialog().count_bar(), SB_LINEDOWN);
  EXPECT_EQ(dialog().count_bar().value(), 1);
  arrow(dialog().count_bar(), SB_LINEUP);
  EXPECT_EQ(dialog().count_label().caption(), L"2");
}

TEST_F(DialogTest, AnyPressOnAMarkOrARowLabelFlipsTheChoice) {
  open(10, 1, 1);
  const HWND panel = dialog().input_panel().hwnd();
  const auto label_at = [&](int index) { return middle_of(dialog().anti_alias_label(index).bounds()); };
  // lbl_Anti(0) "有効" is the bottom row's label, the one already marked: it still flips.
  click(panel, label_at(0));
  EXPECT_EQ(anti_alias(), 0);
  EXPECT_EQ(marked_row(), 0);
  click(panel, label_at(1), WM_RBUTTONDOWN, WM_RBUTTONUP);
  EXPECT_EQ(anti_alias(), 1);
  EXPECT_EQ(marked_row(), 1);
  click(dialog().anti_alias_mark(0).hwnd(), {3, 3});
  click(dialog().anti_alias_mark(0).hwnd(), {3, 3}, WM_RBUTTONDOWN, WM_RBUTTONUP);
  click(dialog().anti_alias_mark(1).hwnd(), {3, 3});
  EXPECT_EQ(anti_alias(), 0);
  EXPECT_EQ(marked_row(), 0);
}

// A press on a hand-edited value turns it on; from there presses alternate as usual.
TEST_F(DialogTest, APressRepairsAHandEditedAntiAliasValue) {
  for (const std::int16_t hand_edited : {std::int16_t{2}, std::int16_t{3}, std::int16_t{-7}}) {
    SCOPED_TRACE(testing::Message() << "anti-alias " << hand_edited);
    open(10, 1, hand_edited);
    const HWND panel = dialog().input_panel().hwnd();
    const std::vector<std::pair<std::int16_t, int>> presses{{1, 1}, {0, 0}, {1, 1}};
    for (const auto& [value, row] : presses) {
      click(panel, middle_of(dialog().anti_alias_label(1).bounds()));
      EXPECT_EQ(anti_alias(), value);
      EXPECT_EQ(marked_row(), row);
    }
    dialog().unload();
  }
}

TEST_F(DialogTest, SetWritesAllThreeInOrderThenCloses) {
  open(25, 3, 1);
  arrow(dialog().count_bar(), SB_LINEUP);
  click(dialog().input_panel().hwnd(), middle_of(dialog().anti_alias_label(1).bounds()));
  click_button(dialog().set_button());
  const std::vector<Written> expected{
      {"Section", kSpeedKey, " 1"}, {"Section", kCountKey, " 4"}, {"Section", kAntiKey, " 0"}};
  EXPECT_EQ(written(), expected);
  EXPECT_FALSE(dialog().loaded());
}

// A setting that cannot be stored is not taken for saved: the others are still written,
// then a message titled with the dialog's caption names the file, and the dialog closes.
TEST_F(DialogTest, SetSaysSoWhenASettingCannotBeStored) {
  for (const std::string& key : {kSpeedKey, kAntiKey}) {
    SCOPED_TRACE(key == kSpeedKey ? "speed refused" : "anti-alias refused");
    refused = key;
    open(10, 3, 1);
    test_support::MessageBoxWatch message(kSettingsCaption);
    click_button(dialog().set_button());
    ASSERT_TRUE(message.seen()) << "no message titled with the caption";
    EXPECT_EQ(message.text(), std::wstring(L"設定を保存できませんでした。\n") + settings_file);
    EXPECT_EQ(written().size(), 3u) << "every setting is still tried";
    EXPECT_FALSE(dialog().loaded());
  }
}

TEST_F(DialogTest, ACancelOrTheTitleBarClosesWithoutWriting) {
  for (const bool title_bar : {false, true}) {
    SCOPED_TRACE(title_bar ? "title bar" : "Cmd_Can");
    open(10, 1, 1);
    arrow(dialog().speed_bar(), SB_LINEUP);
    if (title_bar) {
      SendMessageW(dialog().hwnd(), WM_CLOSE, 0, 0);
    } else {
      click_button(dialog().cancel_button());
    }
    EXPECT_TRUE(written().empty());
    EXPECT_FALSE(dialog().loaded());
  }
}

TEST_F(DialogTest, ZoomOpensFromThePointerAndClosesIntoItWhereverTheWindowWent) {
  SetCursorPos(500, 300);
  open(10, 1, 1);
  RECT opened_at{};
  GetWindowRect(dialog().hwnd(), &opened_at);
  ASSERT_EQ(animations.size(), 1u);
  EXPECT_EQ(animations[0].kind, IDANI_CAPTION);
  EXPECT_TRUE(same_rect(animations[0].from, {500, 300, 500, 300})) << text(animations[0].from);
  EXPECT_TRUE(same_rect(animations[0].to, opened_at)) << text(animations[0].to);
  SetCursorPos(20, 20);
  SetWindowPos(dialog().hwnd(), nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT moved{};
  GetWindowRect(dialog().hwnd(), &moved);
  SendMessageW(dialog().hwnd(), WM_CLOSE, 0, 0);
  ASSERT_EQ(animations.size(), 2u);
  EXPECT_EQ(animations[1].kind, IDANI_CAPTION);
  EXPECT_TRUE(same_rect(animations[1].from, moved)) << text(animations[1].from);
  EXPECT_TRUE(same_rect(animations[1].to, {500, 300, 500, 300})) << text(animations[1].to);
}

TEST_F(DialogTest, TheAddressOpensUnderTheHourglassWithThePointingHandOverIt) {
  open(10, 1, 1);
  const runtime::Label& address = dialog().address_label();
  EXPECT_EQ(address.pointer(), LoadCursorW(GetModuleHandleW(nullptr), L"POINTING_HAND"));
  ASSERT_NE(address.pointer(), nullptr);
  EXPECT_EQ(picture_size(address.pointer()), (Size{32, 32, 12, 1})) << "a 32 x 32 hand pointing at 12, 1";
  click(dialog().hwnd(), middle_of(address.bounds()), WM_RBUTTONDOWN, WM_RBUTTONUP);
  EXPECT_TRUE(opened.empty()) << "only the left button clicks";
  click(dialog().hwnd(), middle_of(address.bounds()));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].address, runtime::to_ansi(address.caption()));
  EXPECT_TRUE(opened[0].under_hourglass);
  EXPECT_EQ(runtime::screen_mouse_pointer(), runtime::MousePointer::Default);
}

TEST_F(DialogTest, InitialiseButtonsStartsOrSwitchesEveryImageButton) {
  open(10, 1, 1);
  // Load initialised both: their leave timers run from state 1.
  for (controls::Command* button : {&dialog().set_button(), &dialog().cancel_button()}) {
    EXPECT_EQ(button->state().current_state, 1) << button->name();
  }
  for (const bool enable : {false, true}) {
    InitialiseButtons(dialog(), false, enable);
    for (controls::Command* button : {&dialog().set_button(), &dialog().cancel_button()}) {
      EXPECT_EQ(button->state().is_enabled, enable) << button->name();
    }
  }
}

TEST_F(DialogTest, TheBackdropBandsAreDrawnIntoTheSurfaces) {
  open(10, 1, 1);
  struct Case {
    runtime::SurfaceWindow* window;
    BandTint tint;
  };
  for (const Case& c : {Case{&dialog(), BandTint::Blue}, Case{&dialog().input_panel(), BandTint::Grey}}) {
    const int width = c.window->scale_width(), height = c.window->scale_height();
    const auto bands = backdrop_bands(height, c.tint);
    // A column right of everything drawn over the surface shows every band.
    const auto column = test_support::read_pixels(c.window->surface().dc(), width - 1, 0, 1, height);
    ASSERT_EQ(int(column.size()), height);
    for (int y = 0; y < height; ++y) {
      const BandColour& band = bands[y];
      ASSERT_EQ(column[y], RGB(band.red, band.green, band.blue)) << "row " << y << " of " << height;
    }
  }
}

}  // namespace
}  // namespace settings_dialog
