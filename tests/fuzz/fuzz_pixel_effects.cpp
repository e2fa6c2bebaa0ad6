// The pixel effects: the routine over every filter kernel set with any size, op code,
// amount and colour, RowWave with a table of any length and any floats; then the member
// through an engine.
#include <bit>
#include <vector>

#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// Op codes are fuzzed from -1 to here: refused numbers on both sides of the family's.
constexpr std::int32_t kLastOp = last_code_and<effects::PixelCode>(1);

void fuzz_routine(FuzzedDataProvider& data) {
  effects::EffectParams params = fuzz_record(data, kLastOp, -1, 9);
  const int height = params.PicHeight;
  params.EffectColor = data.ConsumeIntegral<std::uint32_t>();
  std::vector<float> table(data.ConsumeIntegralInRange(0, height + 1));
  for (float& entry : table) {
    entry = data.ConsumeBool() ? std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>())
                               : data.ConsumeFloatingPointInRange(-2.0f, height + 2.0f);
  }
  require_same_over_sets(data, effects::kernel_table<effects::FilterKernels>().runnable(), params,
                         [&](const effects::EffectParams& on, const auto& kernels) {
                           effects::pixel_effects_routine(on, table, kernels);
                         });
}

void fuzz_member(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const auto op = data.ConsumeIntegralInRange(-1, kLastOp);
  const auto amount = data.ConsumeIntegral<std::int16_t>();
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  const bool auto_draw = data.ConsumeBool();
  run_fuzzed_member(data, width, height, auto_draw, [&](effects::PictureEngine& engine) {
    engine.ASM_PixelEffects(effects::PixelOp(op), amount, colour);
    engine.ASM_PixelEffects(effects::PixelOp(op), amount);
  });
}

void fuzz_pixel_effects(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily pixel_effects_family{"pixel_effects", fuzz_pixel_effects, kLastOp};

}  // namespace effects_fuzz
