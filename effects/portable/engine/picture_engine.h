#pragma once
// The portable half of the picture-effects class `clsASMpic`: an instance bound to one
// picture box (through PictureBoxHost, see there for the contract), its pixel store of three buffers, the parameter
// record of its routines, and the members that need no window system.
//
// Members keep the class's own names and order of steps. A member with no box bound
// shows "You must assign a picturebox to the class first!" and does nothing else,
// except `AutoDraw` and `ShowBuffer`, which throw NoBoxBound to their caller.
// What each member's parameters and codes mean is written once, in the member catalogue
// (engine/member_catalogue.h); the routines' arithmetic in rotation.h, palette.h,
// pixel_effects.h, colour_key.h and magnify.h.
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "effects/portable/engine/dot_places.h"
#include "effects/portable/engine/effect_params.h"
#include "effects/portable/engine/member_codes.h"
#include "effects/portable/engine/picture_box_host.h"
#include "effects/portable/engine/pixel_store.h"
#include "effects/portable/simd/cpu_features.h"

namespace effects {

struct NoBoxBound : std::logic_error {
  NoBoxBound() : std::logic_error("no picture box is bound") {}
};

class PictureEngine {
 public:
  // `program` shows the messages and must outlive the engine. The routines use the
  // fastest kernels up to `kernels_up_to` (tests run the members over each set).
  explicit PictureEngine(ProgramHost& program, InstructionSet kernels_up_to = fastest_instruction_set)
      : program_(program), kernels_up_to_(kernels_up_to) {}

  // `PictureBox`: binds `box`, reading its picture into all three buffers, then draws
  // the undo buffer into it. Failures show their message and leave the engine unbound.
  void bind(PictureBoxHost& box);

  bool bound() const { return box_ != nullptr; }

  bool AutoDraw() const { return auto_draw_; }
  void AutoDraw(bool autoON);

  // Draws buffer k into the box. A failed draw releases the store, shows "Blit Error"
  // and ends the program. `DrawNow` is ShowBuffer(WorkBuffer) followed by yielding to
  // pending window messages, which only the window side can do.
  void ShowBuffer(BufferIndex k);

  // Turns the picture by `Angle` degrees (positive: clockwise on the screen). Left-out
  // centres default to PixelWidth \ 2 and PixelHeight \ 2; a negative colorX means the
  // box's background colour. Throws std::overflow_error when Angle + 360 exceeds 32767.
  void ASM_Rotate(std::int16_t Angle, bool AntiAlias = false, bool SourcePic = true, std::int32_t colorX = -1,
                  std::optional<double> centerX = std::nullopt, std::optional<double> centerY = std::nullopt);

  // Neighbourhood effects (pixel_effects.h), from the undo buffer into the work buffer.
  // A negative colorX means the box's background colour.
  void ASM_PixelEffects(PixelOp OpCode, std::int16_t Amount = 1, std::int32_t colorX = -1);

  // Colour-key effects (colour_key.h), in place on the work buffer; colorX is taken as
  // it is, as drawing colour and key. Left-out centres (RingBurst) default to
  // PixelWidth \ 2 and PixelHeight \ 2. Throws std::overflow_error when Speckle's
  // Amount * 20 leaves the signed 16-bit range (the undo copy has then been made).
  void ASM_ColorXEffects(ColourKeyOp OpCode, std::int32_t colorX, std::int16_t Amount = 1,
                         std::optional<double> centerX = std::nullopt, std::optional<double> centerY = std::nullopt);

  // Scales the undo buffer about the centre into the work buffer (magnify.h) by Factor
  // in tenths, rounded halves to even. Throws std::overflow_error when Factor * 10 is
  // not finite or leaves the signed 32-bit range (the undo copy has then been made).
  void ASM_Magnify(float Factor, std::optional<double> centerX = std::nullopt, std::optional<double> centerY = std::nullopt,
                   bool AntiAlias = false, std::int32_t colorX = -1);

  // Where Speckle takes its dots' places instead of the program's (ProgramHost), until
  // nullptr restores those. Not owned.
  void dot_places(SpeckleRandom* random) { dot_places_ = random; }

  // Palette effects (palette.h) on the work buffer's colours, Amount is a; a negative
  // colorX stands for the box's background colour and is only stored.
  void ASM_PalEffects(PaletteOp OpCode, std::int16_t Amount = 1, std::int32_t colorX = -1);

  // As ASM_PalEffects with the box's background colour; Noise gets a seed of its
  // own, the same on every call: the bit pattern of the float 255 * r, r the first value
  // of the forms runtime's shared generator after a fixed reset (which it is left in).
  // `noise_seed`, when given, replaces that seed (vortelo-fx --seed).
  void ASM_IncrementalPalEffects(PaletteOp OpCode, std::int16_t Amount = 1,
                                 std::optional<std::uint32_t> noise_seed = std::nullopt);

  void UndoLast();
  void ResetPic();
  void UndoLastDontDraw();

  // True (after showing the guard's message) when no box is bound.
  bool CheckPicture();

  int PixelWidth() const { return pixel_width_; }
  int PixelHeight() const { return pixel_height_; }
  const PixelStore& store() const { return store_; }
  const EffectParams& params() const { return params_; }

 private:
  void grab_bits(PictureBoxHost& box);
  void run_palette(PaletteOp OpCode, std::int16_t Amount, std::uint32_t colour, std::uint32_t A);
  void drop_store();
  void show_error(const char* text);
  // The work buffer into the undo buffer when AutoDraw is on, as every effect begins.
  void keep_undo_copy();
  std::uint32_t colour_or_background(std::int32_t colorX) const;
  double centre_x(std::optional<double> given) const { return given.value_or(pixel_width_ / 2); }
  double centre_y(std::optional<double> given) const { return given.value_or(pixel_height_ / 2); }

  ProgramHost& program_;
  InstructionSet kernels_up_to_;
  PictureBoxHost* box_ = nullptr;  // BoundBox; not owned
  int pixel_width_ = 0;
  int pixel_height_ = 0;
  PixelStore store_;
  EffectParams params_;
  bool auto_draw_ = true;
  SpeckleRandom* dot_places_ = nullptr;  // the program's places when null
};

}  // namespace effects
