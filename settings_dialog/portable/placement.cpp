/*
 * Splits the free screen space in twips: a 6810 x 2940 window on a 15360 x 11520 screen opens at
 * 4275, 2860.
 */
#include "settings_dialog/portable/placement.h"

#include "runtime/portable/conversions.h"

namespace settings_dialog {

DialogPlace dialog_place(double screen_width, double screen_height, double window_width, double window_height) {
  return {runtime::to_int32(screen_width - window_width) / 2, runtime::to_int32(screen_height - window_height) / 3};
}

}  // namespace settings_dialog
