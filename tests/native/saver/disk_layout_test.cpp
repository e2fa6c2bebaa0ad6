#include "saver/portable/disk_layout.h"

#include <gtest/gtest.h>

#include "runtime/portable/random.h"

namespace saver {
namespace {

TEST(DiskLayout, SidesSpanTwoHundredFiftySixToFiveHundredTwelve) {
  EXPECT_EQ(disk_side(0.0), 256);
  EXPECT_EQ(disk_side(0.99999994), 512);
  EXPECT_EQ(disk_side(0.5), 384);
  runtime::Random random;
  random.reseed(1234.5);
  for (int i = 0; i < 10000; ++i) {
    const int side = disk_side(random.next());
    ASSERT_GE(side, 256);
    ASSERT_LE(side, 512);
  }
}

TEST(DiskLayout, EdgesStayOnTheScreenOrReachPastItWhenTheScreenIsSmall) {
  // 1024 x 768 with a side of 512: left 0 .. 511, top 0 .. 255.
  EXPECT_EQ(disk_edge(1024 - 512, 0.0), 0);
  EXPECT_EQ(disk_edge(1024 - 512, 0.99999994), 511);
  EXPECT_EQ(disk_edge(768 - 512, 0.99999994), 255);
  // 640 x 480 with a side of 500: the top edge lies between -20 and 0.
  EXPECT_EQ(disk_edge(480 - 500, 0.5), -10);
  EXPECT_EQ(disk_edge(480 - 500, 0.99999994), -20);
  EXPECT_EQ(disk_edge(480 - 500, 0.0), 0);
}

}  // namespace
}  // namespace saver
