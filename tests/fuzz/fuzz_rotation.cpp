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

void fuzz_routine(FuzzedDataProvider& data) {
  effects::EffectParams params = fuzz_record(data);
  const int width = params.PicWidth, height = params.PicHeight;
  params.EffectOp = data.ConsumeIntegralInRange(-1, 4);
  params.EffectColor = data.ConsumeIntegral<std::uint32_t>();
  const float A = fuzz_coordinate(data, width), B = fuzz_coordinate(data, height);
  const std::int32_t C = data.ConsumeBool() ? data.ConsumeIntegralInRange(-1080, 1080) : data.ConsumeIntegral<std::int32_t>();
  const std::vector<std::uint8_t> start = fuzz_store(data, width, height);

  const auto run = [&](const effects::EffectParams& on, const auto& kernels) {
    effects::rotation_routine(on, A, B, C, kernels);
  };
  require_same_over_sets(effects::supported_rotation_kernels(), params, start, run);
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

void fuzz_rotation(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace effects_fuzz
