// The magnifier: the routine over every kernel set with any size, op code, colour,
// centre (NaN and infinities among them) and factor in tenths; then the member through
// an engine, with any factor (NaN, infinities and 0 tenths among them).
#include <bit>
#include <optional>

#include "effects/portable/routines/magnify/magnify.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// Op codes 0 and 1 pick a pass; -1 and 2 are refused.
constexpr std::int32_t kLastOp = 2;

void fuzz_routine(FuzzedDataProvider& data) {
  fuzz_centred_routine(data, kLastOp, 100, effects::magnify_routine);
}

void fuzz_member(FuzzedDataProvider& data) {
  const float factor = data.ConsumeBool() ? std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>())
                                          : data.ConsumeFloatingPointInRange(-8.0f, 8.0f);
  fuzz_centred_member(data, [&](effects::PictureEngine& engine, const CentredMemberArguments& a) {
    engine.ASM_Magnify(factor, a.centre.x, a.centre.y, a.anti_alias, a.colour);
    engine.ASM_Magnify(factor, std::nullopt, std::nullopt, !a.anti_alias, a.colour);
  });
}

void fuzz_magnify(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily magnify_family{"magnify", fuzz_magnify, kLastOp};

}  // namespace effects_fuzz
