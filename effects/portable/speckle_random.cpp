/*
 * Supplies Speckle's fractions from the generator the whole runtime shares, so a reseed here also
 * changes what other users of runtime::shared_random() draw next.
 */
#include "effects/portable/speckle_random.h"

#include <chrono>
#include <ctime>

#include "runtime/portable/random.h"

namespace effects {

namespace {

double seconds_since_local_midnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  const std::tm* local = std::localtime(&whole);
  if (!local) return 0;
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // The integer division drops the last millisecond digit: 10:30:15.678 gives 37800 + 15 + 0.67 =
  // 37815.67.
  return local->tm_hour * 3600.0 + local->tm_min * 60.0 + local->tm_sec + static_cast<double>(milliseconds / 10) / 100.0;
}

class TimerSeededRandom final : public SpeckleRandom {
 public:
  void reseed() override { runtime::shared_random().reseed(seconds_since_local_midnight()); }
  double next() override { return runtime::shared_random().next(); }
};

}  // namespace

SpeckleRandom& timer_seeded_random() {
  static TimerSeededRandom random;
  return random;
}

}  // namespace effects
