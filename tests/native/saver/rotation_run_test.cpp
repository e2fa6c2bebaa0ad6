/*
 * Checks the sequence of angles a RotationRun hands out for a speed in degrees per frame and a
 * number of turns, up to the point where next() returns nothing. The helper angles() collects a
 * whole run into a vector, and the tests look at its length, ends and steps, and at the
 * sixteen-bit limits for both disks.
 */
#include "saver/portable/rotation_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace saver {
namespace {

// The cap is what ends the loop for a run that never finishes, such as speed 0.
std::vector<int> angles(std::int16_t speed, std::int16_t turns, std::size_t at_most = 100000) {
  RotationRun run(speed, turns);
  std::vector<int> out;
  while (out.size() < at_most) {
    const auto angle = run.next();
    if (!angle) break;
    out.push_back(*angle);
  }
  return out;
}

TEST(RotationRun, FrameSchedules) {
  // Both ends count as frames: 360 / 10 + 1 = 37. At speed 7 the last angle is 51 * 7 = 357,
  // because 364 would pass the full turn.
  const struct {
    std::int16_t speed, turns;
    std::size_t frames;
    int first, last;
  } cases[] = {
      {10, 1, 37, 0, 360},      // the defaults
      {7, 1, 52, 0, 357},       // 3 degrees short of a full turn
      {20, 10, 181, 0, 3600},
      {1, 1, 361, 0, 360},
      {5, 0, 1, 0, 0},          // no turns: one unturned frame, then a jump
      {-5, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const auto got = angles(c.speed, c.turns);
    ASSERT_EQ(got.size(), c.frames) << "speed " << c.speed << " turns " << c.turns;
    EXPECT_EQ(got.front(), c.first);
    EXPECT_EQ(got.back(), c.last);
    for (std::size_t i = 1; i < got.size(); ++i) ASSERT_EQ(got[i] - got[i - 1], c.speed);
  }
}

TEST(RotationRun, SpeedZeroNeverEndsAndStandsStill) {
  const auto got = angles(0, 1, 5000);
  EXPECT_EQ(got.size(), 5000u);
  EXPECT_EQ(got, std::vector<int>(5000, 0));
}

// Below zero speed the run can never climb to a positive end angle, so not even angle 0 is handed
// out, unlike the zero-turn rows above.
TEST(RotationRun, NegativeSpeedWithTurnsHasNoFrames) {
  EXPECT_TRUE(angles(-10, 1).empty());
  EXPECT_TRUE(angles(-1, 10).empty());
}

TEST(RotationRun, SettingsBeyondSixteenBitsEndTheRunInsteadOfOverflowing) {
  const struct {
    std::int16_t speed, turns;
  } cases[] = {{10, 100}, {20000, 1}, {32767, 10}, {-20000, -100}, {-32768, -91}, {1, 32767}, {-360, -92}};
  for (const auto& c : cases) {
    const auto got = angles(c.speed, c.turns);
    ASSERT_FALSE(got.empty()) << "the first frame (angle 0) always fits";
    // Together the bounds keep each angle between -32047 and 32407: a + 360 must fit, and so must
    // (360 - a) + 360. At 10 degrees a frame the last angle is therefore 32400.
    for (int a : got) {
      EXPECT_LE(a + 360, 32767) << "speed " << c.speed << " turns " << c.turns;
      EXPECT_LE(second_disk_angle(std::int16_t(a)) + 360, 32767);
      EXPECT_GE(360 - a, -32768);
    }
  }
  EXPECT_EQ(angles(10, 100).back(), 32400) << "the last angle that still fits";
}

TEST(RotationRun, SecondDiskTurnsTheOtherWay) {
  EXPECT_EQ(second_disk_angle(0), 360);
  EXPECT_EQ(second_disk_angle(10), 350);
  EXPECT_EQ(second_disk_angle(360), 0);
}

}  // namespace
}  // namespace saver
