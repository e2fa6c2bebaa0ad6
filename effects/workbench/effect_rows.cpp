/*
 * Builds the table that drives the workbench's effect commands. While compiling, prompts and
 * bounds are taken from the member catalogue, so a change of a code range there reaches both the
 * text and the limits here. The first call of effect_rows() assembles the rows, whose views point
 * at those compiled texts. Each row's function then converts the entered doubles to the member's
 * own types and adds the fill colour where the member takes one.
 */
#include "effects/workbench/effect_rows.h"

#include <cstddef>
#include <string_view>

#include "effects/portable/engine/member_catalogue.h"

namespace workbench {

namespace {

namespace members = effects::members;
using effects::MemberParameter;

// A prompt written from the catalogue while compiling, so the program carries only its
// text: `write(put)` gives it piece by piece.
template <std::size_t Size>
struct PromptText {
  // One character more than the text, zero from the start and not written by the pieces, so the
  // text stays ended by a 0.
  wchar_t text[Size + 1] = {};
  std::size_t size = 0;
  constexpr void operator()(std::string_view piece) {
    // Going through unsigned char keeps a byte above 127 from being sign-extended into a different
    // wide character.
    for (const char c : piece) text[size++] = static_cast<unsigned char>(c);
  }
  // The view points into this object, which must therefore outlive it; the prompts below are
  // namespace constants for that reason.
  constexpr std::wstring_view view() const { return {text, size}; }
};

// Takes the same calls as PromptText but only counts, which gives the size before the array
// exists.
struct TextLength {
  std::size_t size = 0;
  constexpr void operator()(std::string_view piece) { size += piece.size(); }
};

// Runs the writer twice, first to measure and then to fill, so it must give the same pieces both
// times. For "Code (0 to 19):" the first pass adds 6 + 1 + 4 + 2 + 2 = 15, and the second fills an
// array of 16.
template <class Write>
constexpr auto prompt_text(Write write) {
  // The parameter `write` is no constant expression here, so a fresh Write{} does the measuring;
  // this needs a lambda without captures.
  constexpr std::size_t size = [] {
    TextLength length;
    Write{}(length);
    return length.size;
  }();
  PromptText<size> text;
  write(text);
  return text;
}

// The members' own numbers, read from the catalogue while compiling.
using effects::parameter_named;
constexpr const MemberParameter& rotate_anti_alias = parameter_named(members::rotate, "AntiAlias");
constexpr const MemberParameter& palette_code = parameter_named(members::palette, "OpCode");
constexpr const MemberParameter& palette_amount = parameter_named(members::palette, "Amount");
constexpr const MemberParameter& incremental_code = parameter_named(members::incremental_palette, "OpCode");
constexpr const MemberParameter& incremental_amount = parameter_named(members::incremental_palette, "Amount");
constexpr const MemberParameter& pixel_code = parameter_named(members::pixel, "OpCode");
constexpr const MemberParameter& pixel_amount = parameter_named(members::pixel, "Amount");
constexpr const MemberParameter& colour_key_code = parameter_named(members::colour_key, "OpCode");
constexpr const MemberParameter& colour_key_amount = parameter_named(members::colour_key, "Amount");
constexpr const MemberParameter& magnify_anti_alias = parameter_named(members::magnify, "AntiAlias");

// "Code (0 to 19):"
template <class Put>
constexpr void write_code_range(Put& put, const MemberParameter& code) {
  put("Code (");
  effects::write_number(put, effects::first_code(code));
  put(" to ");
  effects::write_number(put, effects::last_code_of(code));
  put("):");
}

constexpr auto palette_prompt = prompt_text([](auto& put) { write_code_range(put, palette_code); });
constexpr auto incremental_prompt = prompt_text([](auto& put) { write_code_range(put, incremental_code); });
constexpr auto colour_key_prompt = prompt_text([](auto& put) { write_code_range(put, colour_key_code); });
constexpr auto pixel_prompt = prompt_text([](auto& put) {
  put("Code (");
  effects::write_code_names(put, pixel_code);
  put("):");
});

// The code's whole range.
EffectParameter code_of(const MemberParameter& code, std::wstring_view prompt, double suggestion) {
  return {prompt, suggestion, double(effects::first_code(code)), double(effects::last_code_of(code))};
}

EffectParameter amount_of(const MemberParameter& amount, double suggestion) {
  return {L"Amount:", suggestion, amount.lowest, amount.highest};
}

EffectParameter anti_alias_of(const MemberParameter& anti_alias) {
  return {L"Anti-alias (1 on, 0 off):", 1, anti_alias.lowest, anti_alias.highest};
}

}  // namespace

// The table is built once, on the first call, and every caller gets the same one for the rest of
// the program.
const std::vector<EffectRow>& effect_rows() {
  static const std::vector<EffectRow> rows = {
      {L"&Rotate...", L"Rotate",
       {{L"Angle in degrees (positive turns clockwise):", 15, -360, 360}, anti_alias_of(rotate_anti_alias)},
       // From the picture as it is now, so turns add up and Undo takes back the last one.
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         // The values are whole, so the cast drops no fraction, and -360 to 360 fits 16 bits.
         pic.ASM_Rotate(std::int16_t(values[0]), values[1] != 0, false, fill);
       }},
      {L"&Palette...", L"Palette effect",
       {code_of(palette_code, palette_prompt.view(), 6), amount_of(palette_amount, 10)},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_PalEffects(std::int32_t(values[0]), std::int16_t(values[1]), fill);
       }},
      {L"&Incremental palette...", L"Incremental palette effect",
       {code_of(incremental_code, incremental_prompt.view(), 6), amount_of(incremental_amount, 10)},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t) {
         // This member takes no colour, so the fill goes unused.
         pic.ASM_IncrementalPalEffects(std::int32_t(values[0]), std::int16_t(values[1]));
       }},
      {L"Pi&xel effect...", L"Pixel effect",
       {code_of(pixel_code, pixel_prompt.view(), 4), amount_of(pixel_amount, 1)},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_PixelEffects(std::int32_t(values[0]), std::int16_t(values[1]), fill);
       }},
      // The fill colour is the drawing and key colour.
      {L"&Colour key...", L"Colour key effect",
       {code_of(colour_key_code, colour_key_prompt.view(), 1), amount_of(colour_key_amount, 8)},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_ColorXEffects(std::int32_t(values[0]), fill, std::int16_t(values[1]));
       }},
      {L"&Magnify...", L"Magnify",
       {{L"Factor in tenths (20 doubles the size):", 20, 1, 1000}, anti_alias_of(magnify_anti_alias)},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         // Tenths let a whole number carry a fractional factor: 15 gives 1.5, and the bounds 1 and
         // 1000 give 0.1 and 100. The empty centres leave that choice to the engine.
         pic.ASM_Magnify(float(values[0] / 10), std::nullopt, std::nullopt, values[1] != 0, fill);
       }},
  };
  return rows;
}

}  // namespace workbench
