// The image button on a real form: its faces as pixels (the picture's four-pixel frame
// over the vertical gradient, the caption centred), Click from real mouse input, the leave
// timer, the stored properties and the members a container reaches by name.
#include "controls/win32/command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "runtime/win32/form.h"
#include "runtime/win32/program.h"
#include "runtime/win32/text.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/mouse_input.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/pump.h"

namespace controls {
namespace {

// The host form is borderless at the screen's corner, so these form coordinates also serve as
// screen coordinates for the mouse and for screen reads. The button covers x 20 to 104 and y 30 to
// 54.
constexpr int kLeft = 20, kTop = 30, kWidth = 85, kHeight = 25;
constexpr COLORREF kBackdrop = RGB(0x30, 0x30, 0x70);

// Hosts two buttons, created as children when the form loads. Only `button` has a click handler,
// so `clicks` says nothing about `other`.
class ButtonForm : public runtime::Form {
 public:
  ButtonForm() : Form(test_support::host_look(L"command host", 300, 120, kBackdrop)) {}
  Command button{"Cmd_Set", {runtime::pixels(kLeft, kTop, kWidth, kHeight)}};
  Command other{"Cmd_Can", {runtime::pixels(150, kTop, kWidth, kHeight)}};
  int clicks = 0;

 protected:
  void on_load() override {
    button.create_in(*this);
    other.create_in(*this);
    button.on_click = [this] { ++clicks; };
  }
};

class CommandTest : public ::testing::Test {
 protected:
  // Unloading comes first because it may post the WM_QUIT that the next call drops; left in the
  // thread's queue, that message would still be there for the next test.
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }
  // Shows the form with both buttons switched on and started, the pointer far away.
  void show_started() {
    // This point is inside the 300 x 120 form but clear of both buttons, which end at x 234 and y
    // 54. Moving before the form shows keeps a pointer position left by an earlier test from
    // starting a hover.
    test_support::move_mouse(280, 110);
    form.show();
    for (Command* button : {&form.button, &form.other}) {
      // The getter is called for its side effect: the first read switches the button on and moves
      // first_run from 0 to 1.
      button->Enabled();
      // Until this call current_state stays 0 and hovering cannot be tested; afterwards it starts
      // at 1.
      button->Initialize();
    }
  }
  // The states the tests rely on are 1 for plain, 2 for pointer over, 3 for focus without the
  // pointer and 4 for both. They change while this thread handles messages, so waiting has to
  // pump; the result is false if the state has not come within pump_until's default of 5000 ms.
  bool wait_for_state(std::uint8_t state) {
    return test_support::pump_until([&] { return form.button.state().current_state == state; });
  }
  ButtonForm form;
};

runtime::StoredPicture face_picture(const wchar_t* name) {
  return runtime::StoredPicture::from_resource(runtime::instance(), name);
}

test_support::Pixels picture_pixels(const runtime::StoredPicture& picture) {
  const runtime::ScopedGetDC screen(nullptr);
  const runtime::MemoryDC memory(screen.get());
  // Declared before `selected`, so the selection is destroyed first, while both the bitmap and the
  // memory context still exist.
  runtime::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), picture.width(), picture.height()));
  const runtime::ScopedSelectObject selected(memory.get(), bitmap.get());
  picture.draw(memory.get(), 0, 0);
  return test_support::read_pixels(memory.get(), 0, 0, picture.width(), picture.height());
}

// Compares the button's surface with what `PaintFace` makes of `picture_name`: the corners
// copied as they are, the edges stretched along, the gradient inside; empty when it matches.
std::string face_difference(Command& button, const wchar_t* picture_name, bool reversed) {
  const test_support::Pixels picture = picture_pixels(face_picture(picture_name));
  const test_support::Pixels face = test_support::read_pixels(button.surface().dc(), 0, 0, kWidth, kHeight);
  // Takes the picture as rows of 64 pixels. With the offsets 60 and 21 used below, its right frame
  // is columns 60 to 63 and its bottom frame rows 21 to 24; a picture of another size needs these
  // numbers changed.
  const auto at_picture = [&](int x, int y) { return picture[y * 64 + x]; };
  const auto at_face = [&](int x, int y) { return face[y * kWidth + x]; };
  std::ostringstream wrong;
  const auto check = [&](int x, int y, COLORREF expected) {
    // The length limit keeps a wholly wrong face from flooding the message. Mismatches past it go
    // unlisted, but the text is already non-empty, so the comparison still fails.
    if (at_face(x, y) != expected && wrong.tellp() < 400) {
      wrong << "at " << x << ',' << y << " expected " << test_support::colour_text(expected) << ", got " << test_support::colour_text(at_face(x, y)) << "; ";
    }
  };
  // Corners are compared pixel by pixel, each edge only along one line through its middle. For the
  // side edges y serves as the column: at y = 1 the right edge compares face 82,12 with picture
  // 61,12.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      check(x, y, at_picture(x, y));                                              // top-left corner
      check(kWidth - 4 + x, kHeight - 4 + y, at_picture(60 + x, 21 + y));         // bottom-right corner
    }
    check(kWidth / 2, y, at_picture(32, y));                                      // top edge
    check(kWidth / 2, kHeight - 4 + y, at_picture(32, 21 + y));                   // bottom edge
    check(y, kHeight / 2, at_picture(y, 12));                                     // left edge
    check(kWidth - 4 + y, kHeight / 2, at_picture(60 + y, 12));                   // right edge
  }
  // White at the top to RGB 198,197,215 at the bottom (the reverse while highlighted),
  // over rows 0 to H - 1; only the rows inside the frame show.
  const int top[] = {255, 255, 255}, bottom[] = {198, 197, 215};
  for (int y = 4; y < kHeight - 4; ++y) {
    const COLORREF got = at_face(kWidth / 2, y);
    const int channels[] = {GetRValue(got), GetGValue(got), GetBValue(got)};
    for (int c = 0; c < 3; ++c) {
      const int from = reversed ? bottom[c] : top[c], to = reversed ? top[c] : bottom[c];
      // Row 6 of 25 is a quarter of the way down: red is 255 - 57 * 6 / 24 = 240.75, or 212.25
      // when reversed. The tolerance of 2.5 then takes 239 to 243 in the first case, leaving room
      // for rounding in the gradient.
      const double expected = from + (to - from) * double(y) / (kHeight - 1);
      if (std::abs(channels[c] - expected) > 2.5 && wrong.tellp() < 400) {
        wrong << "gradient row " << y << " channel " << c << " expected about " << expected << ", got "
              << channels[c] << "; ";
      }
    }
  }
  return wrong.str();
}

// Walks one button through its faces in order, since each step starts from the state the last one
// left. Faces are read from the button's own surface, so once the state is right there is no wait
// for the screen.
TEST_F(CommandTest, EachFaceIsItsPicturesFrameOverTheGradient) {
  show_started();
  EXPECT_EQ(face_difference(form.button, L"COMMAND_NORMAL", false), "");

  test_support::move_mouse(kLeft + 10, kTop + 5);
  ASSERT_TRUE(wait_for_state(2)) << "state " << int(form.button.state().current_state);
  EXPECT_EQ(face_difference(form.button, L"COMMAND_HIGHLIGHT", true), "");

  test_support::press_left();
  ASSERT_TRUE(test_support::pump_until([&] { return form.button.state().button_down; }));
  EXPECT_EQ(face_difference(form.button, L"COMMAND_PRESSED", true), "") << "focus gained under the pointer";
  test_support::release_left();
  ASSERT_TRUE(test_support::pump_until([&] { return !form.button.state().button_down; }));
  EXPECT_EQ(face_difference(form.button, L"COMMAND_HIGHLIGHTSELECT", true), "");

  // The click gave the button focus and leaving does not take it away, so the state falls to 3 and
  // not to 1.
  test_support::move_mouse(280, 110);
  ASSERT_TRUE(wait_for_state(3)) << "the leave timer turns 4 into 3";
  EXPECT_EQ(face_difference(form.button, L"COMMAND_SELECTED", false), "");

  form.button.Enabled(false);
  // Nothing is pumped after the setter, so it has to repaint the surface before it returns.
  EXPECT_EQ(face_difference(form.button, L"COMMAND_DISABLE", false), "");
}

TEST_F(CommandTest, LeaveTimerTurnsTheHoverLookOffAfterThePointerLeaves) {
  show_started();
  test_support::move_mouse(kLeft + 40, kTop + 12);  // over the caption: still over the button
  ASSERT_TRUE(wait_for_state(2));
  // The condition never holds, so this pumps for the full 300 ms and gives the leave timer time to
  // fire wrongly; the result is of no interest.
  test_support::pump_until([] { return false; }, 300);
  EXPECT_EQ(form.button.state().current_state, 2) << "the caption has no window: the pointer is over the button";
  const DWORD left_at = GetTickCount();
  // x is 125 here, in the gap between the first button's end at 104 and the second's start at 150.
  test_support::move_mouse(kLeft + kWidth + 20, kTop + 12);  // over the form
  ASSERT_TRUE(wait_for_state(1));
  EXPECT_LT(GetTickCount() - left_at, 1000u);
  EXPECT_EQ(face_difference(form.button, L"COMMAND_NORMAL", false), "");
}

TEST_F(CommandTest, PointerOverAChildWindowOnTopCountsAsOutside) {
  show_started();
  // The child covers x 50 to 79 of the button over its full height. The pointer goes from x 10 to
  // x 60, both within the button's rectangle, so a check of the rectangle alone would leave the
  // state at 2.
  const HWND child = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 50, 0, 30, kHeight, form.button.hwnd(),
                                     nullptr, runtime::instance(), nullptr);
  ASSERT_TRUE(child);
  test_support::move_mouse(kLeft + 10, kTop + 12);
  ASSERT_TRUE(wait_for_state(2));
  test_support::move_mouse(kLeft + 60, kTop + 12);
  EXPECT_TRUE(wait_for_state(1)) << "state " << int(form.button.state().current_state);
  DestroyWindow(child);
}

TEST_F(CommandTest, ResizeRepaintsNormalWhateverTheState) {
  show_started();
  test_support::move_mouse(kLeft + 10, kTop + 12);
  ASSERT_TRUE(wait_for_state(2));
  // Row 2 lies in the frame's top edge, where the colour tells which picture was painted last.
  ASSERT_EQ(GetPixel(form.button.surface().dc(), kWidth / 2, 2), RGB(255, 240, 207)) << "HighLight's inner frame";
  form.button.resize(runtime::Pixels(kWidth + 10), runtime::Pixels(kHeight));
  EXPECT_EQ(form.button.state().current_state, 2) << "the state stays";
  EXPECT_EQ(GetPixel(form.button.surface().dc(), (kWidth + 10) / 2, 2), RGB(243, 243, 238)) << "Normal's face";
}

TEST_F(CommandTest, ClickComesFromRealMouseInputButNotAfterLeaving) {
  show_started();
  test_support::click_at(kLeft + 40, kTop + 12);
  ASSERT_TRUE(test_support::pump_until([&] { return form.clicks == 1; })) << "clicks " << form.clicks;
  EXPECT_TRUE(form.button.has_focus());
  EXPECT_EQ(form.button.state().current_state, 4);

  // Press, leave while held, release outside: state 3, no Click.
  test_support::press_left();
  // The press must be handled before the pointer moves, so that it leaves while the button is
  // held.
  ASSERT_TRUE(test_support::pump_until([&] { return form.button.state().button_down; }));
  test_support::move_mouse(280, 110);
  ASSERT_TRUE(wait_for_state(3));
  test_support::release_left();
  test_support::pump_until([&] { return !form.button.state().button_down; });
  // Gives a late Click time to arrive before the count is checked.
  test_support::pump_until([] { return false; }, 200);
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(face_difference(form.button, L"COMMAND_SELECTED", false), "");
}

// The bounding box of the caption's black pixels in a read of the button, and its grey ones.
struct TextBox {
  // The bounds start inside out, so the first black pixel sets all four. With none found they stay
  // at 85, -1, 25 and -1, and only `dark` tells that the box is empty.
  int left = kWidth, right = -1, top = kHeight, bottom = -1, dark = 0, grey = 0;
};

TextBox caption_box(const test_support::Pixels& button) {
  TextBox box;
  // A failed screen read comes back empty. Its box has no dark and no grey pixels, which every
  // condition in these tests refuses, so the wait goes on.
  if (button.size() != std::size_t(kWidth) * kHeight) return box;
  for (int y = 0; y < kHeight; ++y) {
    // The four frame columns on each side are left out, so their colours cannot count as caption.
    for (int x = 4; x < kWidth - 4; ++x) {
      const COLORREF pixel = button[y * kWidth + x];
      if (pixel == GetSysColor(COLOR_GRAYTEXT)) ++box.grey;
      if (pixel != RGB(0, 0, 0)) continue;
      ++box.dark;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// Waits for the screen to show the button with a caption that `accept` takes; tells whether
// it did, and the caption last seen.
std::pair<bool, TextBox> wait_for_caption(const std::function<bool(const TextBox&)>& accept) {
  const auto read = test_support::wait_for_screen(
      kLeft, kTop, kWidth, kHeight, [&](const test_support::Pixels& button) { return accept(caption_box(button)); });
  // Measured again from the last read, so a wait that timed out can still report what was on the
  // screen.
  return {read.accepted, caption_box(read.pixels)};
}

TEST_F(CommandTest, CaptionIsCentredAndGreyedWhenDisabled) {
  show_started();
  const auto [shown, box] = wait_for_caption([](const TextBox& box) {
    // left + right is twice the centre, so a caption from 20 to 66 gives 86 against 85 and passes.
    // The count of dark pixels is needed too: an empty box gives 85 - 1 = 84 and would pass as
    // centred.
    return box.dark > 30 && std::abs((box.left + box.right) - kWidth) <= 3 &&
           std::abs((box.top + box.bottom) - kHeight) <= 5;
  });
  EXPECT_TRUE(shown) << "caption last seen at x " << box.left << ".." << box.right << ", y " << box.top << ".."
                     << box.bottom << " (" << box.dark << " pixels)";
  form.button.Enabled(false);
  const auto [greyed, grey_box] = wait_for_caption([](const TextBox& box) { return box.dark == 0 && box.grey > 30; });
  EXPECT_TRUE(greyed) << "last seen: " << grey_box.dark << " black, " << grey_box.grey << " grey pixels";
}

TEST_F(CommandTest, NewInstanceIsSwitchedOnByTheFirstReadOfEnabled) {
  // show_started is not used here because it reads Enabled, and that first read is what this test
  // observes.
  form.show();
  EXPECT_FALSE(form.button.state().is_enabled);
  EXPECT_EQ(form.button.first_run(), 0);
  EXPECT_EQ(form.button.Caption(), L"Command");
  form.button.FontColour(RGB(255, 0, 0));
  EXPECT_EQ(form.button.caption_label().fore_color(), RGB(255, 0, 0)) << "a disabled button repaints nothing";
  EXPECT_TRUE(form.button.Enabled());
  EXPECT_EQ(form.button.first_run(), 1);
  EXPECT_EQ(form.button.caption_label().fore_color(), RGB(255, 0, 0)) << "the refresh ran while still disabled";
  EXPECT_EQ(form.button.state().current_state, 0) << "no state machine before Initialize";

  // Switched on by setting, FirstRun stays 0: every refresh blacks the caption again.
  form.other.Enabled(true);
  // Here the button is already on with first_run at 0, so the refresh that follows the new colour
  // turns it back to black.
  form.other.FontColour(RGB(255, 0, 0));
  EXPECT_EQ(form.other.first_run(), 0);
  EXPECT_EQ(form.other.caption_label().fore_color(), RGB(0, 0, 0));
}

TEST_F(CommandTest, VisibleZeroLeavesOnlyTheCaptionOverTheContainer) {
  show_started();
  form.button.Visible(0);
  EXPECT_EQ(form.button.Visible(), 0);
  EXPECT_TRUE(test_support::screen_shows(kLeft + 1, kTop + 1, kBackdrop)) << "the corner shows the container";
  const auto [shows, caption] = wait_for_caption([](const TextBox& box) { return box.dark > 30; });
  EXPECT_TRUE(shows) << "the caption still shows; last seen with " << caption.dark << " black pixels";
  form.button.Visible(1);
  // The value set is not the one read back: 1 reads as 255, while 0 stays 0.
  EXPECT_EQ(form.button.Visible(), 255);
}

class StoredButtonForm : public ButtonForm {
 public:
  StoredButtonForm() {
    // The entries are in place before show(), and sections are matched to buttons by name.
    // FontColour 255 is pure red, since a COLORREF keeps red in its low byte.
    set_stored_properties(runtime::parse_form_properties(
        "[Cmd_Set]\ncaption = 設定\nfont = ＭＳ Ｐゴシック;12;700;1;0;0;128\nFontColour = 255\n"
        "[Cmd_Can]\nFirstRun = bad\n"));
  }
};

TEST(CommandStoredTest, LoadsItsEntriesWithDefaultsAndWritesThemBack) {
  StoredButtonForm form;
  form.show();
  EXPECT_TRUE(form.button.state().is_enabled);
  EXPECT_EQ(form.button.Caption(), L"設定");
  EXPECT_EQ(form.button.Font()->description(), (runtime::FontDescription{"ＭＳ Ｐゴシック", 12, 700, true, false, false, 128}));
  EXPECT_EQ(form.button.first_run(), 1);
  EXPECT_EQ(form.button.caption_label().fore_color(), RGB(255, 0, 0));
  EXPECT_EQ(form.other.Caption(), L"Command");
  EXPECT_EQ(form.other.first_run(), 0) << "a FirstRun that does not convert leaves the field";
  EXPECT_EQ(form.other.caption_label().fore_color(), RGB(0, 0, 0));

  EXPECT_FALSE(form.stored_properties_changed());
  form.button.Caption(L"ｷｬﾝｾﾙ");
  EXPECT_TRUE(form.stored_properties_changed());
  form.button.save_properties();
  // The lower-case section name and the capitalised key still find the entry. The fallback "-"
  // makes a missing one fail the comparison.
  EXPECT_EQ(form.stored_properties()->find("cmd_set").read("Caption", "-"), runtime::to_utf8(L"ｷｬﾝｾﾙ"));
  // This test has no fixture, so it does the clean-up of TearDown itself.
  form.unload();
  test_support::take_quit_message();
}

TEST_F(CommandTest, ContainerReachesItsButtonsByName) {
  form.show();
  int buttons = 0;
  for (runtime::ChildControl* control : form.controls()) {
    auto* user_control = dynamic_cast<runtime::UserControl*>(control);
    if (!user_control || user_control->type_name() != "Vortelo.Command") continue;
    ++buttons;
    user_control->invoke("Initialize");
    user_control->let("Enabled", true);
    EXPECT_THROW(user_control->invoke("Explode"), runtime::MemberError);
    // Enabled takes only a bool by name; an integer is refused and not converted.
    EXPECT_THROW(user_control->let("Enabled", std::int32_t(1)), runtime::MemberError);
  }
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(form.button.state().current_state, 1);
  EXPECT_TRUE(form.other.state().is_enabled);
}

}  // namespace
}  // namespace controls
