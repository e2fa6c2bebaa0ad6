/*
 * Runs each catalogue entry's call by unpacking its list of doubles into the typed arguments of
 * the engine's method. The numbers passed to value and given are positions in that member's
 * parameter array, so the two must be changed together.
 */
#include <cstdint>
#include <optional>

#include "effects/portable/engine/member_catalogue.h"
#include "effects/portable/engine/picture_engine.h"
#include "effects/portable/simd/rounding.h"

namespace effects::member_calls {

namespace {

// The cast is defined only for values that fit the target type, so the values must already be
// within the parameter's range.
std::int16_t whole16(double value) { return static_cast<std::int16_t>(value); }
std::int32_t whole32(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

void call_rotate(PictureEngine& engine, const MemberValues& v) {
  // The centres go through given, which keeps a missing one empty; value would throw, as they have
  // no fallback.
  engine.ASM_Rotate(whole16(v.value(0)), v.value(1) != 0, v.value(2) != 0, whole32(v.value(3)), v.given(4), v.given(5));
}

void call_pixel(PictureEngine& engine, const MemberValues& v) {
  engine.ASM_PixelEffects(PixelOp(whole32(v.value(0))), whole16(v.value(1)), whole32(v.value(2)));
}

void call_colour_key(PictureEngine& engine, const MemberValues& v) {
  engine.ASM_ColorXEffects(ColourKeyOp(whole32(v.value(0))), whole32(v.value(1)), whole16(v.value(2)), v.given(3),
                           v.given(4));
}

void call_magnify(PictureEngine& engine, const MemberValues& v) {
  // Factor is a 32-bit float in the class; beyond its range it becomes infinite and the
  // member overflows.
  engine.ASM_Magnify(narrow_to_float(v.value(0)), v.given(1), v.given(2), v.value(3) != 0, whole32(v.value(4)));
}

void call_palette(PictureEngine& engine, const MemberValues& v) {
  engine.ASM_PalEffects(PaletteOp(whole32(v.value(0))), whole16(v.value(1)), whole32(v.value(2)));
}

void call_incremental_palette(PictureEngine& engine, const MemberValues& v) {
  const std::optional<double> seed = v.given(2);
  // Converted straight to unsigned, since a seed such as 4294967295 does not fit whole32.
  engine.ASM_IncrementalPalEffects(PaletteOp(whole32(v.value(0))), whole16(v.value(1)),
                                   seed ? std::optional(static_cast<std::uint32_t>(*seed)) : std::nullopt);
}

}  // namespace effects::member_calls
