#pragma once
// The screen's metrics, read once: the program does not follow a change of the screen's
// dots per inch while it runs, as the system's own dialogs of its time did not.
#include "runtime/portable/scale.h"

namespace runtime {

const Scale& screen_scale();

// The screen's size in twips.
double screen_width_twips();
double screen_height_twips();

}  // namespace runtime
