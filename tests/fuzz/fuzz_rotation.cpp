// The rotation: the routine over every kernel set with any size, op code, colour,
// centre (NaN and infinities among them) and angle; then the member through an engine.
#include <bit>
#include <optional>
#include <stdexcept>

#include "effects/cli/fx_run.h"
#include "effects/portable/rotation.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

float fuzz_centre(FuzzedDataProvider& data, int side) {
  if (data.ConsumeBool()) return std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
  return data.ConsumeFloatingPointInRange(-2.0f * side - 2, 3.0f * side + 2);
}

void fuzz_routine(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  effects::EffectParams params;
  params.PicWidth = width;
  params.PicHeight = height;
  params.EffectOp = data.ConsumeIntegralInRange(-1, 4);
  params.EffectColor = data.ConsumeIntegral<std::uint32_t>();
  const float A = fuzz_centre(data, width), B = fuzz_centre(data, height);
  const std::int32_t C = data.ConsumeBool() ? data.ConsumeIntegralInRange(-1080, 1080) : data.ConsumeIntegral<std::int32_t>();
  const std::vector<std::uint8_t> start = fuzz_store(data, width, height);

  std::vector<std::uint8_t> expected;
  for (const effects::RotationKernels* kernels : effects::supported_rotation_kernels()) {
    std::vector<std::uint8_t> store = start;
    params.PixelBase = store.data();
    effects::rotation_routine(params, A, B, C, *kernels);
    if (kernels->set == effects::InstructionSet::portable) {
      expected = store;
    } else {
      require_same(store == expected, effects::instruction_set_name(kernels->set));
    }
  }
}

void fuzz_member(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const auto angle = data.ConsumeIntegral<std::int16_t>();
  const bool anti_alias = data.ConsumeBool(), from_initial = data.ConsumeBool(), auto_draw = data.ConsumeBool();
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  std::optional<double> cx, cy;
  if (data.ConsumeBool()) cx = std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
  if (data.ConsumeBool()) cy = data.ConsumeFloatingPoint<double>();
  const auto back = data.ConsumeIntegral<std::uint32_t>();
  const effects::Picture picture = fuzz_picture(data, width, height);
  try {
    fx_cli::run_member(picture, [&](effects::PictureEngine& engine) {
      engine.AutoDraw(auto_draw);
      engine.ASM_Rotate(angle, anti_alias, from_initial, colour, cx, cy);
      engine.ASM_Rotate(angle, !anti_alias, !from_initial, colour);
      engine.UndoLast();
    }, back);
  } catch (const std::overflow_error&) {
  }
}

}  // namespace

void fuzz_rotation(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) {
    fuzz_routine(data);
  } else {
    fuzz_member(data);
  }
}

}  // namespace effects_fuzz
