#pragma once
// A real picture box as the engine's PictureBoxHost. Where the box's persistent surface is a
// 32-bit section in the buffers' own layout (runtime/win32/surface.h), reading and drawing a
// picture is a copy of rows; on screens of other depths one GetDIBits reads the surface and
// one StretchDIBits draws into it, converting to and from the screen's format.
#include "effects/portable/engine/picture_box_host.h"
#include "runtime/win32/controls.h"

namespace effects {

class PictureBoxBinding final : public PictureBoxHost {
 public:
  explicit PictureBoxBinding(runtime::PictureBox& box) : box_(box) {}

  PixelSize pixel_size() const override;
  int bits_per_pixel() const override;
  std::uint32_t background_colour() const override;
  bool read_picture(std::span<std::uint8_t> buffer) override;
  bool draw(std::span<const std::uint8_t> buffer, PixelSize size) override;

  runtime::PictureBox& box() const { return box_; }

 private:
  bool read_converted(std::span<std::uint8_t> buffer, PixelSize size);

  runtime::PictureBox& box_;
};

}  // namespace effects
