#pragma once
// A seam for measuring the saver's cycle: the benchmark program and the tests' frame
// counter fix the disks' sides, set the pace of the frames and are told when each part of
// a frame is done. The program itself uses none of it.
#include <chrono>
#include <optional>

namespace saver {

enum class FrameStep {
  Rotated,  // both disks turned, their squares redrawn
  Shown,    // both disks moved and painted
  Yielded,  // pending messages handled
};

class FrameProbe {
 public:
  virtual void after(FrameStep step) = 0;
  // After each paced wait for a frame: how long before the frame's time the wait began
  // (zero or less: the frame was due already) and how long after it the wait returned.
  virtual void waited(std::chrono::microseconds /*ahead*/, std::chrono::microseconds /*late*/) {}

 protected:
  ~FrameProbe() = default;
};

struct SaverTuning {
  int fixed_side = 0;  // 0: random sides
  FrameProbe* probe = nullptr;
  // unset: the saver's own pace (at most 60 frames a second); zero: no pacing at all
  // (benchmarks only); positive: frames spaced by that period (tests only)
  std::optional<std::chrono::microseconds> frame_period;
};

}  // namespace saver
