#pragma once
// The desktop's "fill" placing of a picture on a monitor: scaled by one factor in both
// directions until it covers the monitor, centred, and cut where it overhangs.
#include "saver/portable/area.h"

namespace saver {

// The part of a `picture_width` x `picture_height` picture that, stretched over a monitor of
// `monitor_width` x `monitor_height`, fills it: the whole height and a centred slice of the
// width for a picture wider than the monitor's shape, the whole width and a centred slice of
// the height for a taller one, the whole picture for the same shape. The slice's length is
// rounded to the nearest pixel (halves to even) and is at least 1. Empty when either size is
// not positive.
Area fill_source(int picture_width, int picture_height, int monitor_width, int monitor_height);

}  // namespace saver
