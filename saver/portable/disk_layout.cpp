/*
 * Scales random fractions to pixels with floor, so negative rooms round away from zero: room -10
 * at 0.25 gives -3.
 */
#include "saver/portable/disk_layout.h"

#include <cmath>

#include "runtime/portable/conversions.h"

namespace saver {

int disk_side(double random) { return int(std::floor(random * 257 + 256)); }

std::int16_t disk_edge(int room, double random) { return runtime::to_int16(std::floor(room * random)); }

}  // namespace saver
