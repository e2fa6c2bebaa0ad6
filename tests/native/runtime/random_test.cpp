#include "runtime/portable/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace runtime {
namespace {

std::vector<double> draw(Random& random, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(random.next());
  return values;
}

TEST(Random, StartsFromAFixedSequence) {
  Random random;
  EXPECT_FLOAT_EQ(random.next(), 0.7055475f);
  EXPECT_FLOAT_EQ(random.next(), 0.533424f);
  EXPECT_FLOAT_EQ(random.next(), 0.5795186f);
}

TEST(Random, RestartFromMinusOneIsAFixedState) {
  Random a, b;
  draw(b, 17);
  EXPECT_FLOAT_EQ(a.restart(-1.0f), 0.224007f);
  EXPECT_EQ(b.restart(-1.0f), a.state() / 16777216.0);
  a.reseed(1);
  b.reseed(1);
  EXPECT_EQ(draw(a, 5), draw(b, 5));
}

TEST(Random, ValuesStayInTheHalfOpenUnitInterval) {
  Random random;
  random.reseed(43210.25);
  double low = 1, high = 0;
  for (double v : draw(random, 1 << 16)) {
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
}

// The state a given time of day gives: the high word of the seconds as a double, its two
// halves exclusive-ored, in the middle two bytes; the low byte of the state stays.
TEST(Random, ReseedFromTheSecondsSinceMidnightGivesAFixedState) {
  const struct { double seconds; std::uint32_t state; } cases[] = {
      {0.0, 0x0000C3}, {1.0, 0x3FF0C3}, {3600.0, 0x60ACC3}, {43210.25, 0x59ADC3}, {86399.5, 0x570DC3},
  };
  for (const auto& c : cases) {
    Random random;
    random.next();  // state 0xB49EC3, so the kept low byte is not 0
    random.reseed(c.seconds);
    EXPECT_EQ(random.state(), c.state) << "after reseed(" << c.seconds << ")";
  }
}

TEST(Random, SeedsFromDifferentTimesGiveDifferentSequences) {
  Random a, b;
  a.reseed(3600.0);
  b.reseed(3601.0);
  EXPECT_NE(draw(a, 4), draw(b, 4));
}

}  // namespace
}  // namespace runtime
