/*
 * Ties a picture box to a three-buffer pixel store and runs rotations on it. Binding reads the
 * picture into the initial buffer and copies it to the other two; effects then leave their result
 * in the work buffer, while the undo buffer keeps an earlier state. The parameter block shared
 * with the rotation routine holds a raw pointer into the store, so the two must change together. A
 * box must be bound before drawing or editing.
 */
#include "effects/portable/picture_engine.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "effects/portable/narrow_float.h"
#include "effects/portable/rotation.h"

namespace effects {

namespace {

constexpr const char* message_title = "clsASM";

}  // namespace

void PictureEngine::show_error(const char* text) { program_.show_message(text, message_title, MessageStyle::Error); }

// PixelBase points into the store's own memory, so it is cleared along with it; otherwise it would
// dangle.
void PictureEngine::drop_store() {
  store_ = PixelStore();
  params_.PixelBase = nullptr;
}

void PictureEngine::bind(PictureBoxHost& box) {
  // Any failure not handled by a step below leaves the engine unbound.
  try {
    // Set up front because the ShowBuffer call at the end needs a bound box; the failure paths
    // below clear it again.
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
    // Only valid after grab_bits, which replaces the store and its memory.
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
  drop_store();
  try {
    store_ = PixelStore(pixel_width_, pixel_height_);
  } catch (const std::exception&) {
    show_error("Error in function GETDIBS");
    // Rethrown so that bind's handler unbinds the box; the user sees its message after this one.
    throw;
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
  // With automatic drawing off, rotations take no undo copy of their own, so this one snapshot
  // lets a whole batch be undone at once.
  store_.copy(BufferIndex::WorkBuffer, BufferIndex::UndoBuffer);
}

void PictureEngine::ShowBuffer(BufferIndex k) {
  if (!box_) throw NoBoxBound();
  if (box_->draw(store_.buffer(k), PixelSize{store_.width(), store_.height()})) return;
  // State is cleared before the program is told to end, so a later call finds no box instead of
  // stale pixels.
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
  if (!SourcePic && auto_draw_) store_.copy(BufferIndex::WorkBuffer, BufferIndex::UndoBuffer);
  const std::uint32_t fill = colorX < 0 ? box_->background_colour() : static_cast<std::uint32_t>(colorX);
  // Integer division: a width of 5 gives a default centre of 2, not 2.5.
  const double cx = centerX.value_or(pixel_width_ / 2);
  const double cy = centerY.value_or(pixel_height_ / 2);
  params_.EffectColor = fill;
  // Bit 1 selects the source picture and bit 0 smoothing, so both together give 3.
  params_.EffectOp = (SourcePic ? 2 : 0) + (AntiAlias ? 1 : 0);
  // The sum is a signed 16-bit value in the class; beyond it nothing is rotated or drawn.
  const std::int32_t C = Angle + 360;
  // Angle 32407 gives 32767 and passes; 32408 throws.
  if (C > std::numeric_limits<std::int16_t>::max()) throw std::overflow_error("Angle + 360 exceeds 32767");
  const float B = narrow_to_float(cy);
  const float A = narrow_to_float(cx);
  rotation_routine(params_, A, B, C, rotation_kernels(kernels_up_to_));
  if (auto_draw_) ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::UndoLast() {
  if (CheckPicture()) return;
  // A copy, not a swap: undoing twice in a row gives the same picture, and there is no redo.
  store_.copy(BufferIndex::UndoBuffer, BufferIndex::WorkBuffer);
  ShowBuffer(BufferIndex::WorkBuffer);
}

void PictureEngine::ResetPic() {
  if (CheckPicture()) return;
  store_.copy(BufferIndex::InitialBuffer, BufferIndex::WorkBuffer);
  // The undo buffer is overwritten too, so a reset cannot be undone.
  store_.copy(BufferIndex::InitialBuffer, BufferIndex::UndoBuffer);
  ShowBuffer(BufferIndex::InitialBuffer);
}

void PictureEngine::UndoLastDontDraw() {
  if (CheckPicture()) return;
  store_.copy(BufferIndex::UndoBuffer, BufferIndex::WorkBuffer);
}

}  // namespace effects
