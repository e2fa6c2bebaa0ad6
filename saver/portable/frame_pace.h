#pragma once
// The pace of the saver's frames: when each frame may start.
//
// Frames are due one period apart on a grid that starts with the first frame: the k-th
// frame is due at start + k x period, whatever the time the frames before it took or how
// late the wait woke for them, so the frames do not drift. Work that is still going on
// when the next frame falls due (a slow frame, or the change of places between two runs)
// makes that frame start at once. Late by less than half a period, the grid holds: the
// frame after it comes on time, still at least half a period later. Later than that, the
// grid starts again from the late frame: missed frames are dropped, never made up in a
// burst, and a machine too slow for the period runs as fast as it can. A period of zero
// paces nothing: every frame is due at once. Times are on any steady clock the caller
// reads; the arithmetic is exact.
#include <chrono>

namespace saver {

class FramePace {
 public:
  using Time = std::chrono::microseconds;

  // Frames whose first is due at `start`.
  FramePace(Time period, Time start) : period_(period), due_(start) {}

  // Asked once a frame is drawn, at `now` (or later, once the work between two frames is
  // done): when the next frame is due. The caller waits until then (handling input
  // meanwhile) and then draws it; a time already past means at once.
  Time next_due(Time now);

  Time period() const { return period_; }

 private:
  Time period_;
  Time due_;  // when the frame drawn last was due
};

// The saver's own pace: at most 60 frames a second.
inline constexpr FramePace::Time kSaverFramePeriod{16'667};

}  // namespace saver
