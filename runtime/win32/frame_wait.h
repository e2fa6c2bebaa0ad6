#pragma once
// Waiting for the time of the next frame without using the processor, while window
// messages go on being handled: a key or a click during the wait is answered at once.
//
// The system timer runs at its finest resolution (1 ms) for the life of the object, so
// the waits end close to their time; the resolution is given back when it goes.
#include <chrono>
#include <functional>

namespace runtime {

class FrameWait {
 public:
  FrameWait();
  ~FrameWait();
  FrameWait(const FrameWait&) = delete;
  FrameWait& operator=(const FrameWait&) = delete;

  // The time on the system's steady high-resolution counter, from some fixed start.
  static std::chrono::microseconds now();

  // Handles pending and arriving messages (as do_events does) until now() reaches `due`;
  // returns early when `stop()` is true after messages have been handled.
  void until(std::chrono::microseconds due, const std::function<bool()>& stop);

 private:
  bool fine_resolution_ = false;  // ours to give back
};

}  // namespace runtime
