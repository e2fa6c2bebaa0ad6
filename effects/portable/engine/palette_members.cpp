// The palette members of the engine: ASM_PalEffects and ASM_IncrementalPalEffects.
#include <bit>

#include "effects/portable/simd/rounding.h"
#include "effects/portable/routines/palette/palette.h"
#include "effects/portable/engine/picture_engine.h"
#include "runtime/portable/random.h"

namespace effects {

namespace {

constexpr std::uint32_t float_two_bits = 0x40000000;  // 2.0f, the seed ASM_PalEffects gives Noise

static_assert(std::bit_cast<std::uint32_t>(2.0f) == float_two_bits);

}  // namespace

// The steps both members share once the colour and the routine's argument are known.
void PictureEngine::run_palette(PaletteOp OpCode, std::int16_t Amount, std::uint32_t colour, std::uint32_t A) {
  // The record is filled first because the routine takes its settings from it; a refused number is
  // stored here too.
  params_.EffectAmount = Amount;
  params_.EffectColor = colour;
  params_.EffectOp = OpCode.number();
  palette_routine(params_, A, kernel_table<PaletteKernels>().fastest(kernels_up_to_));
  if (auto_draw_) ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::ASM_PalEffects(PaletteOp OpCode, std::int16_t Amount, std::int32_t colorX) {
  if (CheckPicture()) return;
  // With AutoDraw off this copies nothing, so one UndoLast takes back every effect since it was
  // switched off.
  keep_undo_copy();
  const std::uint32_t colour = colour_or_background(colorX);
  run_palette(OpCode, Amount, colour, float_two_bits);
}

void PictureEngine::ASM_IncrementalPalEffects(PaletteOp OpCode, std::int16_t Amount,
                                              std::optional<std::uint32_t> noise_seed) {
  if (CheckPicture()) return;
  keep_undo_copy();
  const std::uint32_t colour = box_->background_colour();
  runtime::Random& random = runtime::shared_random();
  // Runs for every code, so even Brighten resets the generator that other users of shared_random()
  // draw from.
  random.restart(-1.0f);
  random.reseed(1);
  std::uint32_t A = float_two_bits;
  if (OpCode.is(PaletteCode::Noise)) {
    A = std::bit_cast<std::uint32_t>(narrow_to_float(255 * random.next()));
    // Replaces the seed only after the draw, so the generator advances equally with or without a
    // given seed.
    if (noise_seed) A = *noise_seed;
  }
  run_palette(OpCode, Amount, colour, A);
}

}  // namespace effects
