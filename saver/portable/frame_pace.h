#pragma once
// The pace of the saver's frames: when each frame of a run may start.
//
// Frames are due one period apart on a grid that starts with the run: the k-th frame is
// due at start + k x period, whatever the time the frames before it took or how late the
// wait woke for them, so a run does not drift. A frame that is still being drawn when the
// next one falls due makes the next start at once and the grid start again from there:
// missed frames are dropped, never made up in a burst, and a machine too slow for the
// period runs as fast as it can. A period of zero paces nothing: every frame is due at
// once. Times are on any steady clock the caller reads; the arithmetic is exact.
#include <chrono>

namespace saver {

class FramePace {
 public:
  using Time = std::chrono::microseconds;

  // A run whose first frame starts at `run_start`.
  FramePace(Time period, Time run_start) : period_(period), due_(run_start) {}

  // Asked once a frame is drawn, at `now`: when the next frame is due. The caller waits
  // until then (handling input meanwhile) and then draws it.
  Time next_due(Time now);

 private:
  Time period_;
  Time due_;  // when the frame drawn last was due
};

// The saver's own pace: at most 60 frames a second.
inline constexpr FramePace::Time kSaverFramePeriod{16'667};

}  // namespace saver
