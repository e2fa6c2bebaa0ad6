#pragma once
// What a bound picture box, and the program around it, provide to the picture-effects
// engine.
//
// The engine (picture_engine.h) does all the work of the picture-effects class that
// needs no window system: the pixel store, binding, undo and reset, the effect members
// and their routines. A class over a real picture box implements this interface
// (size from the box's outer size, GetDeviceCaps for the depth, rows copied from and to
// its surface, MessageBox for messages); tests and the command-line program implement it
// in memory.
//
// Memory layout of every picture crossing this interface: width * height pixels of
// four bytes (blue, green, red, a fourth byte never displayed), rows bottom-up, no row
// padding; that is a 32-bit BI_RGB DIB with a positive height.
//
// Ownership: the engine owns the pixel store and only lends spans of it for the length
// of one call. The host outlives its binding; the engine keeps a reference to it until
// it is bound to another box or released.
//
// Failure: read_picture and draw report failure by returning false; the engine then
// shows the class's messages itself, through ProgramHost, which serves the engine
// whether or not a box is bound. Any exception thrown by a host call during binding
// takes the binding's failure exit ("Couldn't assign picturebox").
//
// Numerical contract: the host moves bytes and nothing else; all arithmetic on pixels is
// the engine's (see rotation.h).
#include <cstdint>
#include <span>
#include <string_view>

#include "effects/portable/engine/dot_places.h"

namespace effects {

struct PixelSize {
  int width = 0;
  int height = 0;
};

enum class MessageStyle { Error = 16, Information = 64 };

class PictureBoxHost {
 public:
  virtual ~PictureBoxHost() = default;

  // The box's size in pixels: its outer size divided by the screen's twips per pixel,
  // rounded halves to even.
  virtual PixelSize pixel_size() const = 0;

  // Bits per pixel of the box's drawing surface; binding accepts 16 and 32 only.
  virtual int bits_per_pixel() const = 0;

  // The box's background colour number as stored (red in the low byte).
  virtual std::uint32_t background_colour() const = 0;

  // Fills `buffer` (pixel_size() pixels, layout above) from the box's persistent image.
  virtual bool read_picture(std::span<std::uint8_t> buffer) = 0;

  // Clears the box's background picture, shows the box, draws `buffer` into its
  // persistent image and repaints it.
  virtual bool draw(std::span<const std::uint8_t> buffer, PixelSize size) = 0;
};

class ProgramHost {
 public:
  virtual ~ProgramHost() = default;

  // A message box with an OK button.
  virtual void show_message(std::string_view text, std::string_view title, MessageStyle style) = 0;

  // Ends the whole program at once, with no further clean-up; called after a failed
  // draw. A test double may return, and the engine then returns as well.
  virtual void end_program() = 0;

  // Where Speckle takes its dots' places: the class's program re-seeds the forms
  // runtime's shared generator from the system timer. By default the shared generator
  // as it stands (shared_generator_places()).
  virtual SpeckleRandom& speckle_places();
};

}  // namespace effects
