#pragma once
// The codes that choose what a member does: ASM_PalEffects and ASM_IncrementalPalEffects
// take a PaletteCode, ASM_PixelEffects a PixelCode, ASM_ColorXEffects a ColourKeyCode.
//
// Callers outside the engine give whole numbers, as the class's public face does; a
// number becomes a MemberCode once, where it enters. A number that is none of the
// family's codes is refused: the member changes no pixel but takes its other steps (the
// undo copy, the parameter record, the redraw) as for any code, and the record keeps
// the number as it was given. What each code does is written in the member catalogue
// (member_catalogue.h).
#include <cstdint>
#include <optional>

namespace effects {

enum class PaletteCode : std::int32_t {
  RedUp, RedDown, GreenUp, GreenDown, BlueUp, BlueDown, Brighten, Darken, AddWrap, SubtractWrap,
  Noise, Invert, Greyscale, DarkToBlack, LightToWhite, BlackToWhite, WhiteToBlack, NonWhiteToBlack,
  NonBlackToWhite, TwoTone,
};

enum class PixelCode : std::int32_t { Average, Edges, Relief, RowWave, Emboss, Swirl };

enum class ColourKeyCode : std::int32_t {
  Speckle, HorizontalLines, VerticalLines, DotGrid, KeyGlow, TrailUp, TrailDown, TrailLeft, TrailRight, RingBurst,
};

// The last code of each family; the first is 0.
template <class Code>
inline constexpr Code last_code = Code{};
template <>
inline constexpr PaletteCode last_code<PaletteCode> = PaletteCode::TwoTone;
template <>
inline constexpr PixelCode last_code<PixelCode> = PixelCode::Swirl;
template <>
inline constexpr ColourKeyCode last_code<ColourKeyCode> = ColourKeyCode::RingBurst;

// The code of that number, or nothing when the family has none.
template <class Code>
constexpr std::optional<Code> code_of_number(std::int32_t number) {
  if (number < 0 || number > static_cast<std::int32_t>(last_code<Code>)) return std::nullopt;
  return static_cast<Code>(number);
}

// A code as a member receives it.
template <class Code>
class MemberCode {
 public:
  // Not explicit: a code is always a member code.
  constexpr MemberCode(Code code) : number_(static_cast<std::int32_t>(code)), code_(code) {}
  // The one conversion from a caller's number.
  constexpr explicit MemberCode(std::int32_t number) : number_(number), code_(code_of_number<Code>(number)) {}

  // Nothing when the number was refused.
  constexpr std::optional<Code> code() const { return code_; }
  constexpr bool is(Code code) const { return code_ == code; }
  // As the caller gave it, for the parameter record.
  constexpr std::int32_t number() const { return number_; }

 private:
  std::int32_t number_;
  std::optional<Code> code_;
};

using PaletteOp = MemberCode<PaletteCode>;
using PixelOp = MemberCode<PixelCode>;
using ColourKeyOp = MemberCode<ColourKeyCode>;

}  // namespace effects
