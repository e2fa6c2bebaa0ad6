// The vertical scroll bar over the system control, in a real form: a range whose top end
// holds the larger number, values set from code and by the arrows, and values out of range.
#include "runtime/win32/scroll_bar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/win32/form.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/mouse_input.h"
#include "tests/support/win32/pump.h"

namespace runtime {
namespace {

class HostForm : public Form {
 public:
  HostForm() : Form(test_support::host_look(L"scroll bar host", 200, 200)) {}
  VScrollBar speed{{pixels(20, 20, 25, 60), 20, 1, 1, 1, 1}};  // min 20 at the top, max 1
  PictureBox panel{{pixels(100, 20, 80, 80)}};
  VScrollBar count{{pixels(10, 10, 25, 60), 1, 10, 1, 1, 1}};  // inside the panel, 1 at the top
  int changes = 0;

 protected:
  // The panel needs its window before `count` can be created inside it. Only `speed` gets a
  // handler, so `changes` never counts the other bar.
  void on_load() override {
    speed.create_in(*this);
    speed.on_change = [this] { ++changes; };
    panel.create_in(*this);
    count.create_in(panel);
  }
};

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override { form.show(); }
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }
  // Sends the form what the system control sends its parent, with the bar's handle to tell which
  // bar it was. SendMessageW returns after the message is handled, so a test can check the value
  // at once.
  void arrow(WORD code) { SendMessageW(form.hwnd(), WM_VSCROLL, code, LPARAM(form.speed.hwnd())); }
  HostForm form;
};

TEST_F(ScrollBarTest, SettingFromCodeRaisesTheChangeAndOutOfRangeFails) {
  ASSERT_TRUE(IsWindow(form.speed.hwnd()));
  EXPECT_EQ(form.speed.value(), 1);
  form.speed.set_value(10);
  EXPECT_EQ(form.speed.value(), 10);
  EXPECT_EQ(form.changes, 1);
  EXPECT_EQ(GetScrollPos(form.speed.hwnd(), SB_CTL), 10) << "20 at the top: 10 is ten steps down";
  // The range runs from 20 down to 1, so 25 lies past the top end and 0 past the bottom one. A
  // refused value changes neither the value nor the count.
  EXPECT_THROW(form.speed.set_value(25), std::out_of_range);
  EXPECT_THROW(form.speed.set_value(0), std::out_of_range);
  EXPECT_EQ(form.speed.value(), 10);
  EXPECT_EQ(form.changes, 1);
}

TEST_F(ScrollBarTest, UpArrowRaisesTheValueWithinTheEnds) {
  // The value goes 1, 2, 1 and then stays at 1: three arrows but two changes, as an arrow at an
  // end raises none. Setting 20 is the third change, and the last arrow adds nothing.
  arrow(SB_LINEUP);
  EXPECT_EQ(form.speed.value(), 2);
  arrow(SB_LINEDOWN);
  arrow(SB_LINEDOWN);
  EXPECT_EQ(form.speed.value(), 1) << "the bottom end holds 1";
  EXPECT_EQ(form.changes, 2);
  form.speed.set_value(20);
  arrow(SB_LINEUP);
  EXPECT_EQ(form.speed.value(), 20);
  EXPECT_EQ(form.changes, 3);
}

TEST_F(ScrollBarTest, InsideAPictureBoxTheNotificationsReachItToo) {
  EXPECT_EQ(GetParent(form.count.hwnd()), form.panel.hwnd());
  // A bar notifies its parent window, here the panel and not the form, so the panel has to pass
  // the message on to the right bar.
  SendMessageW(form.panel.hwnd(), WM_VSCROLL, SB_LINEDOWN, LPARAM(form.count.hwnd()));
  EXPECT_EQ(form.count.value(), 2) << "1 at the top: the down arrow raises the value";
  EXPECT_EQ(form.speed.value(), 1);
}

TEST_F(ScrollBarTest, ClickOnTheRealUpArrowReachesTheScrollBar) {
  RECT bar{};
  GetWindowRect(form.speed.hwnd(), &bar);
  // Screen coordinates, three pixels below the bar's top edge, within the arrow button. Real input
  // arrives through the message queue, hence the pumping before the value is checked.
  test_support::click_at((bar.left + bar.right) / 2, bar.top + 3);
  EXPECT_TRUE(test_support::pump_until([&] { return form.speed.value() == 2; })) << "value " << form.speed.value();
}

}  // namespace
}  // namespace runtime
