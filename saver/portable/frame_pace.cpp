/*
 * Steps the due time by one period, or restarts it at now.
 */
#include "saver/portable/frame_pace.h"

namespace saver {

FramePace::Time FramePace::next_due(Time now) {
  due_ += period_;
  // With period 10 and due 20, now 24 keeps 20; now 25 restarts there.
  if (2 * (now - due_) >= period_) due_ = now;
  return due_;
}

}  // namespace saver
