#include "runtime/win32/frame_wait.h"

#include <windows.h>
#include <timeapi.h>

#include "runtime/win32/events.h"

namespace runtime {
namespace {

// Everything but timer messages wakes the wait. The timers of a waiting window (a timer
// whose handler is the one waiting) would otherwise wake it at every tick for nothing:
// their ticks pass while their handler runs, and the next yield handles the rest.
constexpr DWORD kWakeFor = QS_ALLINPUT & ~QS_TIMER;

}  // namespace

FrameWait::FrameWait() : fine_resolution_(timeBeginPeriod(1) == TIMERR_NOERROR) {}

FrameWait::~FrameWait() {
  if (fine_resolution_) timeEndPeriod(1);
}

std::chrono::microseconds FrameWait::now() {
  LARGE_INTEGER count{}, frequency{};
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  if (frequency.QuadPart <= 0) return std::chrono::microseconds{0};
  // Whole seconds apart from the rest: count x 1000000 alone overflows after days of uptime.
  const long long seconds = count.QuadPart / frequency.QuadPart;
  const long long rest = count.QuadPart % frequency.QuadPart;
  return std::chrono::microseconds{seconds * 1'000'000 + rest * 1'000'000 / frequency.QuadPart};
}

void FrameWait::until(std::chrono::microseconds due, const std::function<bool()>& stop) {
  using namespace std::chrono;
  do_events();
  if (stop()) return;
  for (;;) {
    const microseconds left_time = due - now();
    if (left_time <= microseconds::zero()) return;
    // Rounded up: a wait that woke a moment early would otherwise wait again for nothing.
    const auto left = ceil<milliseconds>(left_time).count();
    const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(left), kWakeFor, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_FAILED) return;  // never spin on a wait that cannot wait
    if (woke == WAIT_OBJECT_0) {
      do_events();
      if (stop()) return;
    }
  }
}

}  // namespace runtime
