#pragma once
// The picture-effects class bound to a real picture box of the forms runtime.
//
// The engine's work is portable (effects/portable/engine/picture_engine.h); this class adds
// the real box (picture_box_binding.h), the class's message boxes, ending the program
// after a failed draw, and the picture file and colour dialogs. Its members take their
// codes as whole numbers, as the class's callers give them, and turn each into the
// engine's code once; a number that is no code is refused as the engine says.
#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "effects/portable/engine/picture_engine.h"
#include "effects/win32/picture_box_binding.h"

namespace effects {

class clsASMpic final : private ProgramHost {
 public:
  clsASMpic() : engine_(*this) {}
  clsASMpic(const clsASMpic&) = delete;
  clsASMpic& operator=(const clsASMpic&) = delete;

  // Binding: reads the box's picture into the three buffers and draws it back.
  void PictureBox(runtime::PictureBox& PicBox);

  bool AutoDraw() const { return engine_.AutoDraw(); }
  void AutoDraw(bool autoON) { engine_.AutoDraw(autoON); }
  void DrawNow();

  void ASM_Rotate(std::int16_t Angle, bool AntiAlias = false, bool SourcePic = true, std::int32_t colorX = -1,
                  std::optional<double> centerX = std::nullopt, std::optional<double> centerY = std::nullopt) {
    engine_.ASM_Rotate(Angle, AntiAlias, SourcePic, colorX, centerX, centerY);
  }
  void ASM_PixelEffects(std::int32_t OpCode, std::int16_t Amount = 1, std::int32_t colorX = -1) {
    engine_.ASM_PixelEffects(PixelOp(OpCode), Amount, colorX);
  }
  void ASM_ColorXEffects(std::int32_t OpCode, std::int32_t colorX, std::int16_t Amount = 1,
                         std::optional<double> centerX = std::nullopt, std::optional<double> centerY = std::nullopt) {
    engine_.ASM_ColorXEffects(ColourKeyOp(OpCode), colorX, Amount, centerX, centerY);
  }
  void ASM_Magnify(float Factor, std::optional<double> centerX = std::nullopt, std::optional<double> centerY = std::nullopt,
                   bool AntiAlias = false, std::int32_t colorX = -1) {
    engine_.ASM_Magnify(Factor, centerX, centerY, AntiAlias, colorX);
  }
  void ASM_PalEffects(std::int32_t OpCode, std::int16_t Amount = 1, std::int32_t colorX = -1) {
    engine_.ASM_PalEffects(PaletteOp(OpCode), Amount, colorX);
  }
  void ASM_IncrementalPalEffects(std::int32_t OpCode, std::int16_t Amount = 1) {
    engine_.ASM_IncrementalPalEffects(PaletteOp(OpCode), Amount);
  }
  void UndoLast() { engine_.UndoLast(); }
  void ResetPic() { engine_.ResetPic(); }
  void UndoLastDontDraw() { engine_.UndoLastDontDraw(); }

  // The common dialogs, owned by the form that holds the bound box (the holding form).
  // dialogShowOpen loads the chosen picture file into the bound box and binds the box
  // again; dialogShowSave writes what the box shows as a bitmap file, adding ".bmp" to a
  // name that does not end so. Their failures show a message titled with the holding
  // form's caption; a cancelled dialog changes nothing.
  void dialogShowOpen(std::wstring_view Caption = {});
  void dialogShowSave(std::wstring_view Caption = {});
  // The chosen colour number (red in the low byte), -1 when cancelled, 0 with no box
  // bound. The user's custom colours are kept for the next call on this instance.
  std::int32_t dialogChoseColor();

  const PictureEngine& engine() const { return engine_; }

 private:
  void show_message(std::string_view text, std::string_view title, MessageStyle style) override;
  void end_program() override;
  SpeckleRandom& speckle_places() override;

  PictureEngine engine_;
  std::optional<PictureBoxBinding> box_;
  std::optional<std::array<COLORREF, 16>> CustomColors;  // the 64 bytes; made by the first colour dialog
};

}  // namespace effects
