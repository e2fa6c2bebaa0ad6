/*
 * Checks how two disks are shared out among the monitors and placed on them. Monitors are first
 * moved into the window's coordinates and cut to it, then a run and a disk number choose one of
 * them, and two random numbers place the disk there. The tests run this path over several layouts,
 * then pin each step with fixed numbers.
 */
#include "saver/portable/disk_places.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/portable/random.h"
#include "saver/portable/disk_layout.h"

namespace saver {
namespace {

// Monitor layouts as the system reports them (screen coordinates, primary first) and the
// saver window over the whole virtual screen.
struct Layout {
  std::string name;
  std::vector<Area> monitors;
  Area window;
};

// Each window is the smallest rectangle around its monitors. With three of them it runs from -1920
// to 1280 + 640 = 1920, so 3840 wide, and from 0 down to 200 + 1080 = 1280.
const Layout kLayouts[] = {
    {"one monitor", {{0, 0, 1024, 768}}, {0, 0, 1024, 768}},
    {"two side by side", {{0, 0, 1024, 768}, {1024, 0, 800, 600}}, {0, 0, 1824, 768}},
    {"one left of the primary", {{0, 0, 1024, 768}, {-800, 0, 800, 600}}, {-800, 0, 1824, 768}},
    {"one above the primary", {{0, 0, 1024, 768}, {100, -600, 800, 600}}, {0, -600, 1024, 1368}},
    {"three of different sizes", {{0, 0, 1280, 1024}, {-1920, 200, 1920, 1080}, {1280, 0, 640, 480}},
     {-1920, 0, 3840, 1280}},
    {"one smaller than the side", {{0, 0, 1024, 768}, {1024, 0, 400, 300}}, {0, 0, 1424, 768}},
};

// Where a disk of side `side` may lie on `monitor` (window coordinates): inside it, or,
// where the monitor is narrower or lower than the side, reaching past its left or top
// edge by at most the difference and never past its right or bottom.
::testing::AssertionResult lies_on(const DiskPlace& place, int side, const Area& monitor) {
  // `room` is negative when the side does not fit, and the range then runs backwards from the
  // start: a side of 500 on a height of 480 at 0 allows edges from -20 to 0.
  const auto within = [side](int edge, int start, int size) {
    const int room = size - side;
    return room >= 0 ? edge >= start && edge <= start + room : edge >= start + room && edge <= start;
  };
  if (within(place.left, monitor.left, monitor.width) && within(place.top, monitor.top, monitor.height)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "a disk of side " << side << " at " << place.left << ", " << place.top
                                       << " is not on the monitor at " << monitor.left << ", " << monitor.top << " ("
                                       << monitor.width << " x " << monitor.height << ")";
}

TEST(DiskPlaces, EveryDiskLiesOnItsMonitorAndEveryMonitorGetsDisks) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    const std::vector<Area> monitors = monitors_in_window(layout.monitors, layout.window);
    // These windows cover all their monitors, so none may be dropped; the indexes below also rely
    // on the two lists matching.
    ASSERT_EQ(monitors.size(), layout.monitors.size());
    runtime::Random random;
    random.reseed(4321.0);
    // 512 is the largest side, and wider and higher than the 400 x 300 monitor, so the layout with
    // the small one also reaches the case without room.
    const int sides[2] = {disk_side(random.next()), 512};
    std::set<std::size_t> visited;
    for (std::size_t run = 0; run < 2 * monitors.size(); ++run) {
      for (int disk = 0; disk < 2; ++disk) {
        const std::size_t index = roamed_monitor(run, disk, monitors.size());
        ASSERT_LT(index, monitors.size());
        visited.insert(index);
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; two draws inside the call could swap left and top.
        const double left = random.next();
        const DiskPlace place = place_on(monitors[index], sides[disk], sides[disk], left, random.next());
        EXPECT_TRUE(lies_on(place, sides[disk], monitors[index])) << "run " << run << ", disk " << disk;
      }
    }
    EXPECT_EQ(visited.size(), monitors.size()) << "a monitor never got a disk";
  }
}

// The window's corner is subtracted from each monitor: with the window at -800, the primary moves
// from 0 to 800. One spanning 1000 to 1800 in a window 1024 wide keeps 24. If nothing usable
// remains, the whole window serves as the single monitor.
TEST(DiskPlaces, MonitorsAreTakenInTheWindowsCoordinatesAndCutToIt) {
  const struct {
    std::string name;
    std::vector<Area> monitors;
    Area window;
    std::vector<Area> expected;
  } cases[] = {
      {"left of the primary", {{0, 0, 1024, 768}, {-800, 0, 800, 600}}, {-800, 0, 1824, 768},
       {{800, 0, 1024, 768}, {0, 0, 800, 600}}},
      {"above the primary", {{0, 0, 1024, 768}, {100, -600, 800, 600}}, {0, -600, 1024, 1368},
       {{0, 600, 1024, 768}, {100, 0, 800, 600}}},
      // A monitor that came after the window was sized reaches past it or lies outside.
      {"one reaching past the window", {{0, 0, 1024, 768}, {1000, 0, 800, 600}}, {0, 0, 1024, 768},
       {{0, 0, 1024, 768}, {1000, 0, 24, 600}}},
      {"one outside the window", {{0, 0, 1024, 768}, {1024, 0, 800, 600}}, {0, 0, 1024, 768},
       {{0, 0, 1024, 768}}},
      {"none reported", {}, {0, 0, 640, 480}, {{0, 0, 640, 480}}},
      {"an empty one", {{0, 0, 0, 0}}, {0, 0, 640, 480}, {{0, 0, 640, 480}}},
      {"sizes that overflow int", {{2147483000, 0, 2000, 100}}, {0, 0, 640, 480}, {{0, 0, 640, 480}}},
  };
  for (const auto& c : cases) EXPECT_EQ(monitors_in_window(c.monitors, c.window), c.expected) << c.name;
}

// The draws must keep this order, side, left, top, for a single monitor to give the same places as
// the plain edge calculation on a 1024 x 768 screen.
TEST(DiskPlaces, OneMonitorGivesTheSingleScreensPlacesFromTheSameRandomNumbers) {
  const std::vector<Area> one = monitors_in_window({{0, 0, 1024, 768}}, {0, 0, 1024, 768});
  ASSERT_EQ(one.size(), 1u);
  runtime::Random random;
  random.reseed(777.0);
  for (int i = 0; i < 1000; ++i) {
    const int side = disk_side(random.next());
    const double left = random.next();
    const double top = random.next();
    ASSERT_EQ(roamed_monitor(std::size_t(i), i % 2, 1), 0u);
    const DiskPlace expected{disk_edge(1024 - side, left), disk_edge(768 - side, top)};
    ASSERT_EQ(place_on(one[0], side, side, left, top), expected) << "side " << side << ", randoms " << left << ", " << top;
  }
}

// The results equal (run + disk) % 2, so the disks are never on the same monitor within a run.
TEST(DiskPlaces, TwoMonitorsSwapTheDisksEveryRun) {
  EXPECT_EQ(roamed_monitor(0, 0, 2), 0u);
  EXPECT_EQ(roamed_monitor(0, 1, 2), 1u);
  EXPECT_EQ(roamed_monitor(1, 0, 2), 1u);
  EXPECT_EQ(roamed_monitor(1, 1, 2), 0u);
}

}  // namespace
}  // namespace saver
