#pragma once
// Where the disks go: their sides, chosen once, and their places, chosen for every run.
// Random numbers are at least 0 and below 1; sides and places are rounded down.
#include <cstdint>

namespace saver {

// A side of 256 to 512 pixels, each with the same chance.
int disk_side(double random);

// A left or top edge within 0 .. room - 1, where room is the screen's size less the side.
// On a screen smaller than the side, room is negative and so is the edge: the disk then
// reaches past the screen's top or left.
std::int16_t disk_edge(int room, double random);

}  // namespace saver
