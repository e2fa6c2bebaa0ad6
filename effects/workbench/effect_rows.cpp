#include "effects/workbench/effect_rows.h"

namespace workbench {

const std::vector<EffectRow>& effect_rows() {
  static const std::vector<EffectRow> rows = {
      {L"&Rotate...", L"Rotate",
       {{L"Angle in degrees (positive turns clockwise):", 15, -360, 360},
        {L"Anti-alias (1 on, 0 off):", 1, 0, 1}},
       // From the picture as it is now, so turns add up and Undo takes back the last one.
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_Rotate(std::int16_t(values[0]), values[1] != 0, false, fill);
       }},
      {L"&Palette...", L"Palette effect",
       {{L"Code (0 to 19):", 6, 0, 19}, {L"Amount:", 10, -32768, 32767}},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_PalEffects(std::int32_t(values[0]), std::int16_t(values[1]), fill);
       }},
      {L"&Incremental palette...", L"Incremental palette effect",
       {{L"Code (0 to 19):", 6, 0, 19}, {L"Amount:", 10, -32768, 32767}},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t) {
         pic.ASM_IncrementalPalEffects(std::int32_t(values[0]), std::int16_t(values[1]));
       }},
      {L"Pi&xel effect...", L"Pixel effect",
       {{L"Code (0 Average, 1 Edges, 2 Relief, 3 RowWave, 4 Emboss, 5 Swirl):", 4, 0, 5},
        {L"Amount:", 1, -32768, 32767}},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_PixelEffects(std::int32_t(values[0]), std::int16_t(values[1]), fill);
       }},
      // The fill colour is the drawing and key colour.
      {L"&Colour key...", L"Colour key effect",
       {{L"Code (0 to 9):", 1, 0, 9}, {L"Amount:", 8, -32768, 32767}},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_ColorXEffects(std::int32_t(values[0]), fill, std::int16_t(values[1]));
       }},
      {L"&Magnify...", L"Magnify",
       {{L"Factor in tenths (20 doubles the size):", 20, 1, 1000}, {L"Anti-alias (1 on, 0 off):", 1, 0, 1}},
       [](effects::clsASMpic& pic, std::span<const double> values, std::int32_t fill) {
         pic.ASM_Magnify(float(values[0] / 10), std::nullopt, std::nullopt, values[1] != 0, fill);
       }},
  };
  return rows;
}

}  // namespace workbench
