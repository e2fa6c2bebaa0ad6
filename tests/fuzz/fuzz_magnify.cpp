// The magnifier: the routine over every kernel set with any size, op code, colour,
// centre (NaN and infinities among them) and factor in tenths; then the member through
// an engine, with any factor (NaN, infinities and 0 tenths among them).
#include <bit>
#include <optional>
#include <stdexcept>

#include "effects/portable/magnify.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

void fuzz_routine(FuzzedDataProvider& data) {
  fuzz_centred_routine(data, 2, 100, effects::supported_magnify_kernels(), effects::magnify_routine);
}

void fuzz_member(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const float factor = data.ConsumeBool() ? std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>())
                                          : data.ConsumeFloatingPointInRange(-8.0f, 8.0f);
  const bool anti_alias = data.ConsumeBool(), auto_draw = data.ConsumeBool();
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  const FuzzedCentre centre = fuzz_centre(data);
  try {
    run_fuzzed_member(data, width, height, auto_draw, [&](effects::PictureEngine& engine) {
      engine.ASM_Magnify(factor, centre.x, centre.y, anti_alias, colour);
      engine.ASM_Magnify(factor, std::nullopt, std::nullopt, !anti_alias, colour);
    });
  } catch (const std::overflow_error&) {
  }
}

}  // namespace

void fuzz_magnify(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace effects_fuzz
