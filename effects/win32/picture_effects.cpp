#include "effects/win32/picture_effects.h"

#include "effects/portable/engine/dot_places.h"
#include "runtime/win32/events.h"
#include "runtime/win32/program.h"
#include "runtime/win32/text.h"
#include "runtime/win32/time_of_day.h"

namespace effects {

void clsASMpic::PictureBox(runtime::PictureBox& PicBox) {
  // The engine lets go of the old box before it looks at the new one, so replacing the
  // binding first is safe.
  box_.emplace(PicBox);
  engine_.bind(*box_);
}

void clsASMpic::DrawNow() {
  engine_.ShowBuffer(BufferIndex::WorkBuffer);
  runtime::do_events();
}

void clsASMpic::show_message(std::string_view text, std::string_view title, MessageStyle style) {
  runtime::message_box(runtime::from_ansi(text), runtime::from_ansi(title),
                       style == MessageStyle::Error ? runtime::MessageIcon::Error : runtime::MessageIcon::Information);
}

void clsASMpic::end_program() { runtime::end_program(); }

// The forms runtime's shared generator, re-seeded from the seconds since midnight.
SpeckleRandom& clsASMpic::speckle_places() {
  static SharedGeneratorPlaces places(runtime::reseed_from_time_of_day);
  return places;
}

}  // namespace effects
