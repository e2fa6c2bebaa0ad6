#pragma once
// The angles of one run of the animation: 0, step, 2 x step, ... while the angle has not
// passed end = turns x 360 (a <= end for step >= 0, a >= end for a negative step).
//
// The run's arithmetic is signed 16-bit. Settings a hand-edited file can bring (more than
// 91 turns, large speeds) would leave that range; the run then ends where its angles, or
// the angles the engine derives from them (360 - a for the second disk, then + 360 inside
// the rotation), would no longer fit, instead of overflowing. A speed of 0 gives a run
// that never ends by itself, as the saver expects: it still yields after every frame.
#include <cstdint>
#include <optional>

namespace saver {

class RotationRun {
 public:
  RotationRun(std::int16_t speed, std::int16_t turns);

  // The angle of disk 0 in the next frame, or none when the run is over.
  std::optional<std::int16_t> next();

 private:
  std::int32_t angle_ = 0;
  std::int32_t end_;
  std::int32_t step_;
};

// Disk 1 turns the other way: through 360 - a while disk 0 turns through a.
inline std::int16_t second_disk_angle(std::int16_t first) { return std::int16_t(360 - first); }

}  // namespace saver
