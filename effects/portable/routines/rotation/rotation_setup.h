#pragma once
// What one rotation pass needs, computed once per call by the rotation routine; the
// fixed point is the centre.
#include "effects/portable/routines/centred/centred_pass.h"

namespace effects {

struct RotationSetup : CentredPass {
  float K;  // cosine of the angle
  float S;  // sine of the angle
};

}  // namespace effects
