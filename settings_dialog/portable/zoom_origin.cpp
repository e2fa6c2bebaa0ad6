/*
 * Stores the two pointer coordinates independently: for x = 40000 and y = 200, X keeps its old
 * value and Y becomes 200.
 */
#include "settings_dialog/portable/zoom_origin.h"

#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"

namespace settings_dialog {

void ZoomOrigin::record(std::optional<ScreenPoint> pointer) {
  if (!pointer) {
    X = 0;
    Y = 0;
    return;
  }
  runtime::run_step([&] { X = runtime::to_int16(double(pointer->x)); });
  runtime::run_step([&] { Y = runtime::to_int16(double(pointer->y)); });
}

}  // namespace settings_dialog
