#include "saver/portable/rotation_run.h"

#include <algorithm>

namespace saver {
namespace {

// The angles whose derived angles all fit: a + 360 for disk 0 and (360 - a) + 360 for
// disk 1 must stay within 16 bits inside the rotation.
constexpr std::int32_t kLowestAngle = -32767 + 720;
constexpr std::int32_t kHighestAngle = 32767 - 360;

}  // namespace

RotationRun::RotationRun(std::int16_t speed, std::int16_t turns)
    : end_(std::clamp<std::int32_t>(turns * 360, INT16_MIN, INT16_MAX)), step_(speed) {}

std::optional<std::int16_t> RotationRun::next() {
  const bool within_run = step_ >= 0 ? angle_ <= end_ : angle_ >= end_;
  if (!within_run || angle_ < kLowestAngle || angle_ > kHighestAngle) return std::nullopt;
  const auto angle = std::int16_t(angle_);
  angle_ += step_;
  return angle;
}

}  // namespace saver
