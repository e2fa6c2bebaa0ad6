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
  };
  return rows;
}

}  // namespace workbench
