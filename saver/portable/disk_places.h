#pragma once
// Where the disks roam when the desktop spans several monitors.
//
// The saver window covers the whole virtual screen, but parts of that rectangle may lie on
// no monitor. Each disk therefore roams one monitor per run: the place rule of a single
// screen (disk_edge) applied to that monitor's rectangle. Which monitor needs no random
// number: in run n, disk i takes monitor (n + i) modulo the number of monitors, so on two
// monitors the disks swap monitors every run, and every monitor shows a disk in two of
// every `count` runs. With one monitor nothing changes: the same random numbers give the
// same places as on a single screen, and none is drawn for the choice.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "saver/portable/area.h"

namespace saver {

// The monitors (screen coordinates, primary first) as areas of the saver window, which
// lies at `window` on the screen: moved to the window's coordinates and cut to its
// rectangle; monitors outside it are left out. Never empty: without a monitor inside the
// window, the whole window counts as one.
std::vector<Area> monitors_in_window(const std::vector<Area>& monitors, const Area& window);

// The monitor (an index below `count`, which is at least 1) that disk `disk` roams in
// run `run` (0 for the places chosen at load).
std::size_t roamed_monitor(std::size_t run, int disk, std::size_t count);

struct DiskPlace {
  std::int16_t left = 0;
  std::int16_t top = 0;

  bool operator==(const DiskPlace&) const = default;
};

// The place of a disk's square (`width` x `height`) on `monitor`, from the random numbers
// for its left and its top edge (drawn in that order). On a monitor narrower or lower than
// the square, the disk reaches past that monitor's left or top, as on a small single
// screen.
DiskPlace place_on(const Area& monitor, int width, int height, double random_left, double random_top);

}  // namespace saver
