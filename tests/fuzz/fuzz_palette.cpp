// The palette routine over every kernel set with any size, code, amount and seed; then
// both members through an engine.
#include "effects/cli/fx_run.h"
#include "effects/portable/palette.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

void fuzz_routine(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  effects::EffectParams params;
  params.PicWidth = width;
  params.PicHeight = height;
  params.EffectOp = data.ConsumeIntegralInRange(-1, 21);
  params.EffectAmount = data.ConsumeBool() ? data.ConsumeIntegralInRange(-300, 300) : data.ConsumeIntegral<std::int32_t>();
  params.EffectColor = data.ConsumeIntegral<std::uint32_t>();
  const auto A = data.ConsumeIntegral<std::uint32_t>();
  const std::vector<std::uint8_t> start = fuzz_store(data, width, height);

  std::vector<std::uint8_t> expected;
  for (const effects::PaletteKernels* kernels : effects::supported_palette_kernels()) {
    std::vector<std::uint8_t> store = start;
    params.PixelBase = store.data();
    effects::palette_routine(params, A, *kernels);
    if (kernels->set == effects::InstructionSet::portable) {
      expected = store;
    } else {
      require_same(store == expected, effects::instruction_set_name(kernels->set));
    }
  }
}

void fuzz_members(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const auto op = data.ConsumeBool() ? data.ConsumeIntegralInRange(-1, 21) : data.ConsumeIntegral<std::int32_t>();
  const auto amount = data.ConsumeIntegral<std::int16_t>();
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  const bool auto_draw = data.ConsumeBool();
  std::optional<std::uint32_t> seed;
  if (data.ConsumeBool()) seed = data.ConsumeIntegral<std::uint32_t>();
  const auto back = data.ConsumeIntegral<std::uint32_t>();
  const effects::Picture picture = fuzz_picture(data, width, height);
  fx_cli::run_member(picture, [&](effects::PictureEngine& engine) {
    engine.AutoDraw(auto_draw);
    engine.ASM_PalEffects(op, amount, colour);
    engine.ASM_IncrementalPalEffects(op, amount, seed);
    engine.UndoLastDontDraw();
    engine.ResetPic();
  }, back);
}

}  // namespace

void fuzz_palette(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) {
    fuzz_routine(data);
  } else {
    fuzz_members(data);
  }
}

}  // namespace effects_fuzz
