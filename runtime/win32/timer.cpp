#include "runtime/win32/timer.h"

#include "runtime/portable/step.h"

namespace runtime {
namespace {
constexpr UINT_PTR kTimerId = 1;
}

Timer::Timer(std::function<void()> on_tick) : on_tick_(std::move(on_tick)) {
  // A message-only window carries the ticks, so a timer needs no form of its own.
  create(0, 0, L"", HWND_MESSAGE, 0, 0, 0, 0);
}

void Timer::set_interval(unsigned milliseconds) {
  interval_ = milliseconds;
  apply();
}

void Timer::set_enabled(bool enabled) {
  enabled_ = enabled;
  apply();
}

void Timer::apply() {
  if (!hwnd()) return;
  if (enabled_ && interval_ > 0) {
    SetTimer(hwnd(), kTimerId, interval_, nullptr);
  } else {
    KillTimer(hwnd(), kTimerId);
  }
}

std::optional<LRESULT> Timer::handle(UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_TIMER || wparam != kTimerId) return std::nullopt;
  if (busy_ > 0 || !enabled_) return 0;
  const Hold running(*this);
  run_step(on_tick_);  // a tick that fails is skipped; the next one comes as usual
  return 0;
}

}  // namespace runtime
