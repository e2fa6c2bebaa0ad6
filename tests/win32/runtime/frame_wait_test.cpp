// The wait between frames with real messages under Wine: it never ends before its time,
// and messages that arrive meanwhile are handled at once, not when it ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "runtime/win32/frame_wait.h"
#include "runtime/win32/timer.h"

namespace runtime {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr UINT kPing = WM_APP + 1;

// A message-only window that counts the pings it is sent and when the first came.
struct PingTarget {
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kPing) {
      auto* target = reinterpret_cast<PingTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      if (target->pings++ == 0) target->first_ping = FrameWait::now();
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  PingTarget() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"FrameWaitPingTarget";
    RegisterClassW(&window_class);
    window = CreateWindowExW(0, window_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             window_class.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~PingTarget() { DestroyWindow(window); }

  HWND window = nullptr;
  int pings = 0;
  microseconds first_ping{0};
};

// Posts a ping to `window` from another thread after `delay`.
struct LatePing {
  static DWORD WINAPI run(void* self) {
    auto* ping = static_cast<LatePing*>(self);
    Sleep(DWORD(ping->delay.count()));
    PostMessageW(ping->window, kPing, 0, 0);
    return 0;
  }

  LatePing(HWND to, milliseconds after) : window(to), delay(after) {
    thread = CreateThread(nullptr, 0, run, this, 0, nullptr);
  }
  ~LatePing() {
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }

  HWND window;
  milliseconds delay;
  HANDLE thread;
};

TEST(FrameWait, NeverEndsBeforeItsTime) {
  FrameWait wait;
  for (const microseconds length : {microseconds{0}, microseconds{700}, microseconds{16'667}, microseconds{40'000}}) {
    const microseconds due = FrameWait::now() + length;
    wait.until(due, [] { return false; });
    EXPECT_GE(FrameWait::now(), due) << "a wait of " << length.count() << " us";
  }
}

TEST(FrameWait, HandlesAMessageWhenItArrivesAndStopsWhenAsked) {
  PingTarget target;
  ASSERT_NE(target.window, nullptr);
  FrameWait wait;
  const microseconds start = FrameWait::now();
  const microseconds due = start + microseconds{10'000'000};
  {
    const LatePing ping(target.window, milliseconds{30});
    wait.until(due, [&] { return target.pings > 0; });
  }
  EXPECT_EQ(target.pings, 1);
  EXPECT_LT(FrameWait::now(), due) << "the wait went on after the ping had stopped it";
  EXPECT_GE(target.first_ping - start, microseconds{30'000}) << "the ping was handled before it was sent";
}

// The ticks of a timer whose handler is the one waiting do not end the wait early, and the
// wait does not start a tick of its own handler again.
TEST(FrameWait, ATimersTicksPassWhileItsHandlerWaits) {
  int ticks = 0, depth = 0, deepest = 0;
  FrameWait wait;
  Timer timer([&] {
    ++ticks;
    if (++depth > deepest) deepest = depth;
    const microseconds due = FrameWait::now() + microseconds{60'000};
    wait.until(due, [] { return false; });
    EXPECT_GE(FrameWait::now(), due);
    --depth;
  });
  timer.set_interval(1);
  const microseconds until = FrameWait::now() + microseconds{300'000};
  // One message at a time: a tick is always due again once its handler has waited.
  while (FrameWait::now() < until) {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(1);
  }
  timer.set_enabled(false);
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(deepest, 1);
}

}  // namespace
}  // namespace runtime
