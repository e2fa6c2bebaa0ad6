// Timers, yielding and message boxes with real messages under Wine.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/win32/events.h"
#include "runtime/win32/form.h"
#include "runtime/win32/timer.h"
#include "tests/support/win32/message_box_watch.h"
#include "tests/support/win32/pump.h"

namespace runtime {
namespace {

TEST(Timer, TicksNeverNestWhileAHandlerYields) {
  int ticks = 0, depth = 0, deepest = 0;
  Timer timer([&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    // A long handler that keeps the message loop going, as the saver's cycle does.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 40) {
      do_events();
      Sleep(1);
    }
    --depth;
  });
  timer.set_interval(1);
  ASSERT_TRUE(test_support::pump_until([&] { return ticks >= 3; }, 5000)) << "ticks: " << ticks;
  timer.set_enabled(false);
  EXPECT_EQ(deepest, 1);

  const int stopped_at = ticks;
  test_support::pump_until([] { return false; }, 100);
  EXPECT_EQ(ticks, stopped_at) << "a disabled timer must not tick";
}

// A modal loop run from outside any tick (a password dialog opened between two runs)
// delivers the timer's messages: under a hold none of them starts a tick.
TEST(Timer, NoTickStartsWhileHeldAndTicksResumeAfterwards) {
  int ticks = 0;
  Timer timer([&] { ++ticks; });
  timer.set_interval(1);
  ASSERT_TRUE(test_support::pump_until([&] { return ticks >= 1; })) << "the timer never ticked";
  {
    const Timer::Hold hold(timer);
    const int held_at = ticks;
    test_support::pump_until([] { return false; }, 150);
    EXPECT_EQ(ticks, held_at) << "ticks ran under a hold";
  }
  const int released_at = ticks;
  EXPECT_TRUE(test_support::pump_until([&] { return ticks > released_at; })) << "no tick after the hold ended";
}

TEST(Timer, AFailingTickDoesNotStopTheTimer) {
  int ticks = 0;
  Timer timer([&] {
    ++ticks;
    throw std::runtime_error("step failed");
  });
  timer.set_interval(5);
  EXPECT_TRUE(test_support::pump_until([&] { return ticks >= 2; }));
}

class CountingForm : public Form {
 public:
  CountingForm() : Form(FormLook{}) { load(); }
  int app_messages = 0;

 protected:
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_APP) return ++app_messages, 0;
    return Form::handle(message, wparam, lparam);
  }
};

TEST(DoEvents, HandlesPendingMessagesAndKeepsTheQuit) {
  CountingForm form;
  PostMessageW(form.hwnd(), WM_APP, 0, 0);
  PostMessageW(form.hwnd(), WM_APP, 0, 0);
  PostQuitMessage(7);
  do_events();
  EXPECT_EQ(form.app_messages, 2);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "WM_QUIT must be put back";
  EXPECT_EQ(message.wParam, 7u);
}

TEST(MessageBox, ShowsTitleAndTextWithAnOkButton) {
  test_support::MessageBoxWatch watch(L"clsASM");
  message_box(L"ピクチャーボックスがバインドされていません", L"clsASM", MessageIcon::Information);
  ASSERT_TRUE(watch.seen()) << "no message box titled clsASM appeared";
  EXPECT_EQ(watch.text(), L"ピクチャーボックスがバインドされていません");
}

}  // namespace
}  // namespace runtime
