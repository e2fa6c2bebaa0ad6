#include "saver/portable/frame_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace saver {
namespace {

using Time = FramePace::Time;
constexpr Time kPeriod{16'667};

// A run on a fake clock: each frame starts when it is due plus the wait's lateness, and
// takes its drawing time. Returns when each frame started.
std::vector<Time> frame_starts(Time period, const std::vector<Time>& drawing, Time lateness = Time{0}) {
  Time now{5'000'000};
  FramePace pace(period, now);
  std::vector<Time> starts;
  for (const Time draw : drawing) {
    starts.push_back(now);
    now += draw;
    const Time due = pace.next_due(now);
    if (due > now) now = due + lateness;
  }
  return starts;
}

TEST(FramePace, FramesStayOnTheRunsGridHoweverLateTheWaitWakes) {
  for (const Time lateness : {Time{0}, Time{900}, Time{3000}}) {
    const auto starts = frame_starts(kPeriod, std::vector<Time>(600, Time{4000}), lateness);
    for (std::size_t k = 1; k < starts.size(); ++k) {
      ASSERT_EQ(starts[k] - starts[0], long(k) * kPeriod + lateness) << "frame " << k << ", lateness "
                                                                      << lateness.count();
    }
  }
}

TEST(FramePace, ASlowFrameDelaysTheNextWithoutABurst) {
  std::vector<Time> drawing(10, Time{4000});
  drawing[3] = Time{50'000};  // three periods
  const auto starts = frame_starts(kPeriod, drawing);
  // The frame after the slow one starts when the slow one is done; the grid goes on from
  // there instead of making up the missed frames.
  EXPECT_EQ(starts[4] - starts[3], Time{50'000});
  for (std::size_t k = 5; k < starts.size(); ++k) ASSERT_EQ(starts[k] - starts[k - 1], kPeriod) << "frame " << k;
}

TEST(FramePace, AFrameLateByLessThanHalfAPeriodKeepsTheGrid) {
  std::vector<Time> drawing(10, Time{4000});
  drawing[3] = Time{20'000};
  const auto starts = frame_starts(kPeriod, drawing);
  EXPECT_EQ(starts[4] - starts[3], Time{20'000}) << "the late frame's successor starts at once";
  EXPECT_EQ(starts[5] - starts[3], 2 * kPeriod) << "and the one after it is back on the grid";
  for (std::size_t k = 1; k < starts.size(); ++k) {
    ASSERT_GE(2 * (starts[k] - starts[k - 1]), kPeriod) << "frames closer than half a period: a burst at " << k;
  }
}

TEST(FramePace, WorkJustOverThePeriodNeverBursts) {
  // Each frame a little too slow: the lateness grows until the grid starts again.
  const auto starts = frame_starts(kPeriod, std::vector<Time>(40, Time{18'000}));
  for (std::size_t k = 1; k < starts.size(); ++k) ASSERT_EQ(starts[k] - starts[k - 1], Time{18'000}) << k;
}

TEST(FramePace, AMachineTooSlowForThePeriodRunsAsFastAsItCan) {
  const auto starts = frame_starts(kPeriod, std::vector<Time>(20, Time{25'000}));
  for (std::size_t k = 1; k < starts.size(); ++k) ASSERT_EQ(starts[k] - starts[k - 1], Time{25'000});
}

TEST(FramePace, ZeroPeriodPacesNothingAndAPeriodSetsTheSpacing) {
  const struct {
    Time period, drawing, spacing;
  } cases[] = {
      {Time{0}, Time{3000}, Time{3000}},
      {Time{20'000}, Time{3000}, Time{20'000}},
      {kSaverFramePeriod, Time{1}, kSaverFramePeriod},
  };
  for (const auto& c : cases) {
    const auto starts = frame_starts(c.period, std::vector<Time>(50, c.drawing));
    for (std::size_t k = 1; k < starts.size(); ++k) {
      ASSERT_EQ(starts[k] - starts[k - 1], c.spacing) << "period " << c.period.count() << ", frame " << k;
    }
  }
  // The saver's own pace never exceeds 60 frames in a second.
  EXPECT_GE(60 * kSaverFramePeriod, Time{1'000'000});
}

}  // namespace
}  // namespace saver
