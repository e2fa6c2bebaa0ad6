// The colour-key effects: the routine with any size, op code, amount (reaches beyond
// any picture among them), key and arguments, on pictures where many pixels hold the
// key, over every kernel set; then the member through an engine, Speckle's places from
// the provider. A finding is bytes that differ between the sets, any access outside the
// store, undefined behaviour or a call that does not end.
#include <bit>
#include <stdexcept>

#include "effects/portable/engine/dot_places.h"
#include "effects/portable/routines/colour_key/colour_key.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// Op codes are fuzzed from -1 to here: refused numbers on both sides of the family's.
constexpr std::int32_t kLastOp = last_code_and<effects::ColourKeyCode>(1);

void fuzz_routine(FuzzedDataProvider& data) {
  effects::EffectParams params = fuzz_record<std::int16_t>(data, kLastOp, -2, 30);
  // Key black or white, so that the provider's zeros and 0xFF runs make key pixels.
  params.EffectColor = data.ConsumeBool() ? (data.ConsumeBool() ? 0u : 0xFFFFFFu) : data.ConsumeIntegral<std::uint32_t>();
  const float A = fuzz_coordinate(data, params.PicWidth), B = fuzz_coordinate(data, params.PicHeight);
  require_same_over_sets(
      data, effects::kernel_table<effects::ColourKeyKernels>().runnable(), params,
      [&](const effects::EffectParams& on, const auto& kernels) { effects::colour_key_routine(on, A, B, kernels); });
}

// Speckle's places from the provider, any doubles (zeros once it runs dry).
class ProvidedPlaces final : public effects::SpeckleRandom {
 public:
  explicit ProvidedPlaces(FuzzedDataProvider& data) : data_(data) {}
  void reseed() override {}
  double next() override {
    return data_.ConsumeBool() ? std::bit_cast<double>(data_.ConsumeIntegral<std::uint64_t>())
                               : data_.ConsumeProbability<double>();
  }

 private:
  FuzzedDataProvider& data_;
};

void fuzz_member(FuzzedDataProvider& data) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const auto op = data.ConsumeIntegralInRange(-1, kLastOp);
  const auto colour = data.ConsumeIntegral<std::int32_t>();
  const auto amount = data.ConsumeBool() ? data.ConsumeIntegralInRange<std::int16_t>(-2, 40)
                                         : data.ConsumeIntegral<std::int16_t>();
  const bool auto_draw = data.ConsumeBool();
  const FuzzedCentre centre = fuzz_centre(data);
  ProvidedPlaces places(data);
  try {
    run_fuzzed_member(data, width, height, auto_draw, [&](effects::PictureEngine& engine) {
      engine.dot_places(&places);
      engine.ASM_ColorXEffects(effects::ColourKeyOp(op), colour, amount, centre.x, centre.y);
      engine.dot_places(nullptr);
    });
  } catch (const std::overflow_error&) {
  }
}

void fuzz_colour_key(FuzzedDataProvider& data) { routine_or_members(data, fuzz_routine, fuzz_member); }

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily colour_key_family{"colour_key", fuzz_colour_key, kLastOp};

}  // namespace effects_fuzz
