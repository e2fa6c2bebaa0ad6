#pragma once
// A timer whose ticks come through the message loop. A tick never starts while the
// previous tick's handler is still running: a handler that yields (do_events) lets the
// due tick pass instead of nesting a second run inside the first. A Hold does the same
// from outside the handler, for a modal dialog whose own message loop would otherwise
// deliver whole ticks under it.
#include <functional>

#include "runtime/win32/window_base.h"

namespace runtime {

class Timer : private WindowBase {
 public:
  explicit Timer(std::function<void()> on_tick);

  void set_interval(unsigned milliseconds);  // 0 stops the ticks
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  unsigned interval() const { return interval_; }

  // While a Hold lives, ticks that fall due pass without running.
  class Hold {
   public:
    explicit Hold(Timer& timer) : timer_(timer) { ++timer_.busy_; }
    ~Hold() { --timer_.busy_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Timer& timer_;
  };

 private:
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void apply();

  std::function<void()> on_tick_;
  unsigned interval_ = 0;
  bool enabled_ = true;
  int busy_ = 0;  // the running tick and the live holds
};

}  // namespace runtime
