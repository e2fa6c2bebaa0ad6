// Windowless controls and input inside a real form: labels and shapes drawn over the
// persistent surface and never into it, greyed labels, mouse routing by hit test with
// capture, focus moved by a press, pointers per control and screen-wide.
#include "runtime/win32/windowless.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/win32/control_array.h"
#include "runtime/win32/controls.h"
#include "runtime/win32/form.h"
#include "runtime/win32/label.h"
#include "runtime/win32/screen_pointer.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/pump.h"

namespace runtime {
namespace {

// The fixture shows a form holding a label and a shape without windows and four picture boxes with
// their own, then drives it with window messages and setters. Handlers installed in on_load append
// text to one shared events list, so comparing that list checks the receiver, the coordinates and
// the order together. Painting is checked by waiting for the screen to show the expected pixels,
// while the form's surface is read directly to prove that the label left no trace there.
constexpr COLORREF kBackdrop = RGB(0xC0, 0x20, 0x20);

// The place has no size of its own: auto_size derives width and height from the caption and font.
LabelLook text_look() {
  LabelLook look;
  look.place = pixels(10, 10, 0, 0);
  look.caption = L"MMMM";
  look.font = FontDescription{"Tahoma", 14, 700, false, false, false, 0};
  look.auto_size = true;
  return look;
}

class HostForm : public Form {
 public:
  // Tests use the form's client coordinates as screen coordinates too, so the client area has to
  // start at the screen's top-left corner.
  HostForm() : Form(test_support::host_look(L"windowless host", 300, 200, kBackdrop)) {}
  Label label{text_look()};
  Shape outline;
  PictureBox first{{pixels(150, 10, 40, 40)}};
  PictureBox second{{pixels(200, 10, 40, 40)}};
  ControlArray<PictureBox, 2> boxes{{PictureBox{{pixels(10, 150, 20, 20)}}, PictureBox{{pixels(40, 150, 20, 20)}}}};
  std::vector<std::string> events;

 protected:
  void on_load() override {
    add(label);
    outline.move(pixels(5, 100, 50, 30));
    add(outline);
    first.create_in(*this);
    second.create_in(*this);
    for (PictureBox& box : boxes) box.create_in(*this);
    // One handler serves both boxes; share puts the element's index before the event's own
    // arguments, if it has any.
    boxes.share(&PictureBox::on_click, [this](int index) { events.push_back("box " + std::to_string(index)); });
    boxes.share(&MouseHandlers::on_mouse_down,
                [this](int index, const MouseEvent& e) { events.push_back("box " + std::to_string(index) + " down " + std::to_string(e.x)); });
    // The returned handler outlives on_load, so it holds its own copies of both strings. A left
    // press at 5,4 in the label is recorded as "label down 1 5,4".
    const auto record = [this](std::string who, std::string what) {
      return [this, who, what](const MouseEvent& e) {
        events.push_back(who + " " + what + " " + std::to_string(e.button) + " " + std::to_string(e.x) + "," +
                         std::to_string(e.y));
      };
    };
    label.on_mouse_down = record("label", "down");
    label.on_mouse_move = record("label", "move");
    label.on_mouse_up = record("label", "up");
    // The form records no moves, so a move that wrongly bypassed the label would be missing from
    // the list.
    on_mouse_down = record("form", "down");
    on_mouse_up = record("form", "up");
    for (PictureBox* box : {&first, &second}) {
      const std::string name = box == &first ? "first" : "second";
      box->set_takes_focus(true);
      box->on_got_focus = [this, name] { events.push_back(name + " got focus"); };
      box->on_lost_focus = [this, name] { events.push_back(name + " lost focus"); };
    }
  }
};

class WindowlessTest : public ::testing::Test {
 protected:
  void SetUp() override { form.show(); }
  void TearDown() override {
    // The screen-wide pointer outlives the form, so it is reset here, even after a test that
    // stopped early.
    set_screen_mouse_pointer(MousePointer::Default);
    form.unload();
    test_support::take_quit_message();
  }
  LPARAM at(int x, int y) { return MAKELPARAM(x, y); }
  HostForm form;
};

struct Counts {
  int backdrop = 0, black = 0, grey = 0, other = 0;
};

// The first match wins, and blended glyph edges count as other. Tests therefore ask for a minimum
// of text pixels, not an exact number.
Counts count(const test_support::Pixels& pixels) {
  Counts counts;
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  for (const COLORREF pixel : pixels) {
    if (pixel == kBackdrop) ++counts.backdrop;
    else if (pixel == RGB(0, 0, 0)) ++counts.black;
    else if (pixel == grey) ++counts.grey;
    else ++counts.other;
  }
  return counts;
}

TEST_F(WindowlessTest, LabelIsDrawnOverTheSurfaceNeverIntoItAndGreyedWhenDisabled) {
  const RECT box = form.label.bounds();
  ASSERT_GT(box.right - box.left, 20) << "an auto-sized label is as wide as its text";
  const int width = box.right - box.left, height = box.bottom - box.top;
  const auto drawn =
      test_support::wait_for_screen(box.left, box.top, width, height, [](const test_support::Pixels& pixels) {
        const Counts seen = count(pixels);
        return seen.black > 20 && seen.backdrop > 20;
      });
  Counts seen = count(drawn.pixels);
  EXPECT_TRUE(drawn.accepted) << "last seen: " << seen.black << " black, " << seen.backdrop << " backdrop, "
                              << seen.other << " other";
  // Here the count is exact: a single label pixel drawn into the surface would make it fall short.
  const Counts surface = count(test_support::read_pixels(form.surface().dc(), box.left, box.top, width, height));
  EXPECT_EQ(surface.backdrop, width * height) << "the surface holds only what was drawn on it";

  form.label.set_enabled(false);
  const auto greyed =
      test_support::wait_for_screen(box.left, box.top, width, height, [](const test_support::Pixels& pixels) {
        const Counts seen = count(pixels);
        // Requiring no black at all rejects a screen that still shows the label from before it was
        // disabled.
        return seen.black == 0 && seen.grey > 20;
      });
  seen = count(greyed.pixels);
  EXPECT_TRUE(greyed.accepted) << "last seen: " << seen.black << " black, " << seen.grey << " grey";
}

TEST(LabelSizeTest, AutoSizedLabelFollowsItsTextAndWrapsWithinItsWidth) {
  LabelLook look = text_look();
  Label single(look);
  const int line = single.height();
  EXPECT_GT(line, 5);
  single.set_caption(L"MMMMMMMM");
  EXPECT_GT(single.width(), 40) << "sized to its text";

  look.caption = L"MM MM MM";
  look.word_wrap = true;
  // At 30 pixels each "MM" needs a line of its own, so the height should be three times that of
  // the single-line label.
  look.place = pixels(10, 10, 30, 0);
  Label wrapped(look);
  EXPECT_EQ(wrapped.width(), 30) << "word wrap keeps the width";
  EXPECT_EQ(wrapped.height(), 3 * line);
  // The height of 1 is overridden: the label measures its text again at the new width.
  wrapped.move(pixels(0, 0, 400, 1));
  EXPECT_EQ(wrapped.height(), line) << "wider, it needs one line";
}

TEST_F(WindowlessTest, ShapeIsAOnePixelOutlineInTheWindowTextColour) {
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // Pixels run row by row, 50 to a row: 0, 49 and 29 * 50 are corners, 1 * 50 + 1 lies just inside
  // the outline and proves it one pixel thick, and 15 * 50 + 25 is the middle. The size test comes
  // first so that a failed read is never indexed.
  const auto drawn = test_support::wait_for_screen(5, 100, 50, 30, [&](const test_support::Pixels& seen) {
    return seen.size() == 50 * 30 && seen[0] == text && seen[49] == text && seen[29 * 50] == text &&
           seen[1 * 50 + 1] == kBackdrop && seen[15 * 50 + 25] == kBackdrop;
  });
  ASSERT_EQ(drawn.pixels.size(), 50u * 30) << "the screen could not be read";
  EXPECT_TRUE(drawn.accepted) << "corner " << test_support::colour_text(drawn.pixels[0]) << ", inside "
                              << test_support::colour_text(drawn.pixels[15 * 50 + 25]);
}

TEST_F(WindowlessTest, MouseGoesToTheControlUnderItAndStaysWithAHeldPress) {
  const HWND window = form.hwnd();
  // The label starts at 10,10, so this press reaches it as 5,4.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at(15, 14));
  EXPECT_EQ(GetCapture(), window) << "a held press keeps the mouse";
  // This point is over the bare form, yet the held press sends it to the label as 240,140.
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, at(250, 150));
  SendMessageW(window, WM_LBUTTONUP, 0, at(250, 150));
  EXPECT_EQ(GetCapture(), nullptr);
  SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at(250, 150));
  SendMessageW(window, WM_RBUTTONUP, 0, at(250, 150));
  form.label.set_visible(false);
  // Windows can send a double-click message in place of the second button-down, so it must count
  // as a press. With the label hidden, the form receives it.
  SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at(15, 14));  // a quick second press
  SendMessageW(window, WM_LBUTTONUP, 0, at(15, 14));
  const std::vector<std::string> expected{"label down 1 5,4",  "label move 1 240,140", "label up 1 240,140",
                                          "form down 2 250,150", "form up 2 250,150",  "form down 1 15,14",
                                          "form up 1 15,14"};
  EXPECT_EQ(form.events, expected);
}

TEST_F(WindowlessTest, ControlArrayElementsShareOneHandlerThatGetsTheIndex) {
  // Going backwards makes sure the handler gets the element's index and not a count of calls.
  for (const int index : {1, 0}) {
    SendMessageW(form.boxes[index].hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(3, 4));
    SendMessageW(form.boxes[index].hwnd(), WM_LBUTTONUP, 0, at(3, 4));
  }
  const std::vector<std::string> expected{"box 1 down 3", "box 1", "box 0 down 3", "box 0"};
  EXPECT_EQ(form.events, expected);
  EXPECT_THROW(form.boxes[2], std::out_of_range);
}

TEST_F(WindowlessTest, PressMovesTheFocusToAControlThatTakesIt) {
  SendMessageW(form.first.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
  SendMessageW(form.first.hwnd(), WM_LBUTTONUP, 0, at(5, 5));
  SendMessageW(form.second.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
  SendMessageW(form.second.hwnd(), WM_LBUTTONUP, 0, at(5, 5));
  EXPECT_TRUE(form.second.has_focus());
  // The old control must report its loss before the new one reports its gain.
  const std::vector<std::string> expected{"first got focus", "first lost focus", "second got focus"};
  EXPECT_EQ(form.events, expected);
}

TEST_F(WindowlessTest, PointerOfTheControlUnderTheMouseUnlessTheScreenWideOneIsSet) {
  // System cursors are shared, so loading one again gives the same handle and handles can be
  // compared directly.
  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
  form.label.set_pointer(hand);
  form.set_pointer(cross);
  const auto pointer_at = [&](int x, int y) {
    SetCursorPos(x, y);
    // This message carries a hit-test code but no position, so the cursor has to be moved first
    // for the form to find the control under it.
    SendMessageW(form.hwnd(), WM_SETCURSOR, WPARAM(form.hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(pointer_at(15, 14), hand);
  EXPECT_EQ(pointer_at(250, 150), cross);

  set_screen_mouse_pointer(MousePointer::Hourglass);
  // The change must show at once, before another WM_SETCURSOR arrives.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  EXPECT_EQ(pointer_at(15, 14), LoadCursorW(nullptr, IDC_WAIT)) << "the screen-wide pointer holds";
  set_screen_mouse_pointer(MousePointer::Default);
  EXPECT_EQ(pointer_at(15, 14), hand);
}

}  // namespace
}  // namespace runtime
