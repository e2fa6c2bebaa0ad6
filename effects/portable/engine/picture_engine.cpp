#include "effects/portable/engine/picture_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <vector>

#include "effects/portable/routines/colour_key/colour_key.h"
#include "effects/portable/routines/magnify/magnify.h"
#include "effects/portable/simd/rounding.h"
#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "effects/portable/routines/rotation/rotation.h"

namespace effects {

namespace {

constexpr const char* message_title = "clsASM";

}  // namespace

void PictureEngine::show_error(const char* text) { program_.show_message(text, message_title, MessageStyle::Error); }

void PictureEngine::drop_store() {
  store_ = PixelStore();
  params_.PixelBase = nullptr;
}

void PictureEngine::bind(PictureBoxHost& box) {
  // Any failure not handled by a step below leaves the engine unbound.
  try {
    box_ = &box;
    const PixelSize size = box.pixel_size();
    pixel_width_ = size.width;
    pixel_height_ = size.height;
    const int depth = box.bits_per_pixel();
    if (depth != 16 && depth != 32) {
      box_ = nullptr;
      show_error("Not 16 or 24-bit color setting");
      return;
    }
    params_.PicWidth = pixel_width_;
    params_.PicHeight = pixel_height_;
    grab_bits(box);
    store_.copy(BufferIndex::InitialBuffer, BufferIndex::WorkBuffer);
    store_.copy(BufferIndex::InitialBuffer, BufferIndex::UndoBuffer);
    params_.PixelBase = store_.data();
    ShowBuffer(BufferIndex::UndoBuffer);
  } catch (const std::exception&) {
    box_ = nullptr;
    show_error("Couldn't assign picturebox");
  }
}

// A picture that cannot be read leaves a zero-filled store and the binding goes on;
// a store that cannot be allocated ends the binding.
void PictureEngine::grab_bits(PictureBoxHost& box) {
  if (store_.width() == pixel_width_ && store_.height() == pixel_height_ && store_.data()) {
    // A box of the store's own size bound again (the saver binds each disk anew at every
    // change of places) keeps the store: allocating and zeroing a new block of three
    // buffers took longer than the rest of the binding. The picture is read over zeros as
    // into a new store, and the other two buffers are copied from it.
    std::ranges::fill(store_.buffer(BufferIndex::InitialBuffer), std::uint8_t{0});
  } else {
    drop_store();
    try {
      store_ = PixelStore(pixel_width_, pixel_height_);
    } catch (const std::exception&) {
      show_error("Error in function GETDIBS");
      throw;
    }
  }
  bool read = false;
  try {
    read = box.read_picture(store_.buffer(BufferIndex::InitialBuffer));
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) show_error("Error in function GETDIBS");
}

void PictureEngine::AutoDraw(bool autoON) {
  auto_draw_ = autoON;
  if (autoON) {
    ShowBuffer(BufferIndex::WorkBuffer);
    return;
  }
  if (!box_) throw NoBoxBound();
  store_.copy(BufferIndex::WorkBuffer, BufferIndex::UndoBuffer);
}

void PictureEngine::ShowBuffer(BufferIndex k) {
  if (!box_) throw NoBoxBound();
  if (box_->draw(store_.buffer(k), PixelSize{store_.width(), store_.height()})) return;
  drop_store();
  box_ = nullptr;
  show_error("Blit Error");
  program_.end_program();
}

bool PictureEngine::CheckPicture() {
  if (box_) return false;
  program_.show_message("You must assign a picturebox to the class first!", message_title, MessageStyle::Information);
  return true;
}

void PictureEngine::ASM_Rotate(std::int16_t Angle, bool AntiAlias, bool SourcePic, std::int32_t colorX,
                               std::optional<double> centerX, std::optional<double> centerY) {
  if (CheckPicture()) return;
  if (Angle == 0) return;
  if (!SourcePic) keep_undo_copy();
  const std::uint32_t fill = colour_or_background(colorX);
  const double cx = centre_x(centerX);
  const double cy = centre_y(centerY);
  params_.EffectColor = fill;
  params_.EffectOp = (SourcePic ? 2 : 0) + (AntiAlias ? 1 : 0);
  // The sum is a signed 16-bit value in the class; beyond it nothing is rotated or drawn.
  const std::int32_t C = Angle + 360;
  if (C > std::numeric_limits<std::int16_t>::max()) throw std::overflow_error("Angle + 360 exceeds 32767");
  const float B = narrow_to_float(cy);
  const float A = narrow_to_float(cx);
  rotation_routine(params_, A, B, C, kernel_table<RotationKernels>().fastest(kernels_up_to_));
  if (auto_draw_) ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::keep_undo_copy() {
  if (auto_draw_) store_.copy(BufferIndex::WorkBuffer, BufferIndex::UndoBuffer);
}

std::uint32_t PictureEngine::colour_or_background(std::int32_t colorX) const {
  return colorX < 0 ? box_->background_colour() : static_cast<std::uint32_t>(colorX);
}

void PictureEngine::ASM_PixelEffects(PixelOp OpCode, std::int16_t Amount, std::int32_t colorX) {
  if (CheckPicture()) return;
  keep_undo_copy();
  params_.EffectAmount = Amount;
  params_.EffectColor = colour_or_background(colorX);
  params_.EffectOp = OpCode.number();
  if (OpCode.code()) {
    // WaveTable: the source row of each destination row. The class sizes it
    // max(PixelWidth, PixelHeight); the routine reads the first PixelHeight entries only,
    // so those are all that is built.
    std::vector<float> wave_table;
    if (OpCode.is(PixelCode::RowWave)) {
      wave_table.resize(static_cast<std::size_t>(std::max(pixel_height_, 0)));
      for (int i = 1; i <= pixel_height_; ++i) {
        const float T = narrow_to_float(i + std::sin(i / 5.0) * 2 * Amount);
        wave_table[static_cast<std::size_t>(i - 1)] = std::min(std::max(T, 1.0f), static_cast<float>(pixel_height_));
      }
    }
    pixel_effects_routine(params_, wave_table, kernel_table<FilterKernels>().fastest(kernels_up_to_));
  }
  if (auto_draw_) ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::ASM_ColorXEffects(ColourKeyOp OpCode, std::int32_t colorX, std::int16_t Amount,
                                      std::optional<double> centerX, std::optional<double> centerY) {
  if (CheckPicture()) return;
  keep_undo_copy();
  const double cx = centre_x(centerX);
  const double cy = centre_y(centerY);
  params_.EffectAmount = Amount;
  params_.EffectColor = static_cast<std::uint32_t>(colorX);
  params_.EffectOp = OpCode.number();
  SpeckleRandom& places = dot_places_ ? *dot_places_ : program_.speckle_places();
  places.reseed();
  const std::optional<ColourKeyCode> code = OpCode.code();
  const ColourKeyKernels& colour_keys = kernel_table<ColourKeyKernels>().fastest(kernels_up_to_);
  if (code == ColourKeyCode::Speckle) {
    // The dot count is a signed 16-bit product in the class.
    const int dots = Amount * 20;
    if (dots > std::numeric_limits<std::int16_t>::max() || dots < std::numeric_limits<std::int16_t>::min()) {
      throw std::overflow_error("Amount * 20 leaves -32768..32767");
    }
    for (int dot = 0; dot < dots; ++dot) {
      const float A = narrow_to_float(places.next());
      const float B = narrow_to_float(places.next());
      colour_key_routine(params_, A, B, colour_keys);
    }
  } else if (code && *code <= ColourKeyCode::DotGrid) {
    colour_key_routine(params_, 2.0f, 3.0f, colour_keys);
  } else if (code && *code <= ColourKeyCode::TrailRight) {
    colour_key_routine(params_, 0.9f, 0.1f, colour_keys);
  } else if (code == ColourKeyCode::RingBurst) {
    const float B = narrow_to_float(cy);
    const float A = narrow_to_float(cx);
    colour_key_routine(params_, A, B, colour_keys);
  }
  if (auto_draw_) ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::ASM_Magnify(float Factor, std::optional<double> centerX, std::optional<double> centerY,
                                bool AntiAlias, std::int32_t colorX) {
  if (CheckPicture()) return;
  keep_undo_copy();
  const std::uint32_t fill = colour_or_background(colorX);
  const double cx = centre_x(centerX);
  const double cy = centre_y(centerY);
  params_.EffectColor = fill;
  params_.EffectOp = AntiAlias ? 1 : 0;
  // Written as "not inside" so that NaN overflows too, as the class's conversion does.
  const double tenths = round_half_even(static_cast<double>(Factor) * 10);
  if (!(tenths >= std::numeric_limits<std::int32_t>::min() && tenths <= std::numeric_limits<std::int32_t>::max())) {
    throw std::overflow_error("Factor * 10 leaves the 32-bit range");
  }
  const auto C = static_cast<std::int32_t>(tenths);
  const float B = narrow_to_float(cy);
  const float A = narrow_to_float(cx);
  magnify_routine(params_, A, B, C, kernel_table<MagnifyKernels>().fastest(kernels_up_to_));
  if (auto_draw_) ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::UndoLast() {
  if (CheckPicture()) return;
  store_.copy(BufferIndex::UndoBuffer, BufferIndex::WorkBuffer);
  ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::ResetPic() {
  if (CheckPicture()) return;
  store_.copy(BufferIndex::InitialBuffer, BufferIndex::WorkBuffer);
  store_.copy(BufferIndex::InitialBuffer, BufferIndex::UndoBuffer);
  ShowBuffer(BufferIndex::InitialBuffer);
}

void PictureEngine::UndoLastDontDraw() {
  if (CheckPicture()) return;
  store_.copy(BufferIndex::UndoBuffer, BufferIndex::WorkBuffer);
}

}  // namespace effects
