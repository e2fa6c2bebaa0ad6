#pragma once
// What one magnify pass needs, computed once per call by the magnify routine.
#include "effects/portable/routines/centred/centred_pass.h"

namespace effects {

struct MagnifySetup : CentredPass {
  float s;  // inverse of the scale
};

}  // namespace effects
