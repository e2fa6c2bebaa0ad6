// The rotation: the routine over every kernel set with any size, op code, colour,
// centre (NaN and infinities among them) and angle; then the member through an engine.
#include "effects/portable/routines/rotation/rotation.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// Op codes 0 to 3 pick a pass; -1 and 4 are refused.
constexpr std::int32_t kLastOp = 4;

void fuzz_routine(FuzzedDataProvider& data) {
  fuzz_centred_routine(data, kLastOp, 1080, effects::rotation_routine);
}

void fuzz_member(FuzzedDataProvider& data) {
  const auto angle = data.ConsumeIntegral<std::int16_t>();
  const bool from_initial = data.ConsumeBool();
  fuzz_centred_member(data, [&](effects::PictureEngine& engine, const CentredMemberArguments& a) {
    engine.ASM_Rotate(angle, a.anti_alias, from_initial, a.colour, a.centre.x, a.centre.y);
    engine.ASM_Rotate(angle, !a.anti_alias, !from_initial, a.colour);
    engine.UndoLast();
  });
}

void fuzz_rotation(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily rotation_family{"rotation", fuzz_rotation, kLastOp};

}  // namespace effects_fuzz
