// The palette routine over every kernel set with any size, code, amount and seed; then
// both members through an engine.
#include "effects/portable/routines/palette/palette.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// Op codes are fuzzed from -1 to here: refused numbers on both sides of the family's.
constexpr std::int32_t kLastOp = last_code_and<effects::PaletteCode>(2);

void fuzz_routine(FuzzedDataProvider& data) {
  effects::EffectParams params = fuzz_record(data, kLastOp, -300, 300);
  params.EffectColor = data.ConsumeIntegral<std::uint32_t>();
  const auto A = data.ConsumeIntegral<std::uint32_t>();
  require_same_over_sets(
      data, effects::kernel_table<effects::PaletteKernels>().runnable(), params,
      [&](const effects::EffectParams& on, const auto& kernels) { effects::palette_routine(on, A, kernels); });
}

void fuzz_members(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const auto op = data.ConsumeBool() ? data.ConsumeIntegralInRange(-1, kLastOp)
                                     : data.ConsumeIntegral<std::int32_t>();
  const auto amount = data.ConsumeIntegral<std::int16_t>();
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  const bool auto_draw = data.ConsumeBool();
  std::optional<std::uint32_t> seed;
  if (data.ConsumeBool()) seed = data.ConsumeIntegral<std::uint32_t>();
  run_fuzzed_member(data, width, height, auto_draw, [&](effects::PictureEngine& engine) {
    engine.ASM_PalEffects(effects::PaletteOp(op), amount, colour);
    engine.ASM_IncrementalPalEffects(effects::PaletteOp(op), amount, seed);
    engine.UndoLastDontDraw();
    engine.ResetPic();
  });
}

void fuzz_palette(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_members); }

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily palette_family{"palette", fuzz_palette, kLastOp};

}  // namespace effects_fuzz
