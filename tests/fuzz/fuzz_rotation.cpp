// The rotation: the routine over every kernel set with any size, op code, colour,
// centre (NaN and infinities among them) and angle; then the member through an engine.
#include <stdexcept>

#include "effects/portable/rotation.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

void fuzz_routine(FuzzedDataProvider& data) {
  fuzz_centred_routine(data, 4, 1080, effects::supported_rotation_kernels(), effects::rotation_routine);
}

void fuzz_member(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const auto angle = data.ConsumeIntegral<std::int16_t>();
  const bool anti_alias = data.ConsumeBool(), from_initial = data.ConsumeBool(), auto_draw = data.ConsumeBool();
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  const FuzzedCentre centre = fuzz_centre(data);
  try {
    run_fuzzed_member(data, width, height, auto_draw, [&](effects::PictureEngine& engine) {
      engine.ASM_Rotate(angle, anti_alias, from_initial, colour, centre.x, centre.y);
      engine.ASM_Rotate(angle, !anti_alias, !from_initial, colour);
      engine.UndoLast();
    });
  } catch (const std::overflow_error&) {
  }
}

}  // namespace

void fuzz_rotation(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace effects_fuzz
