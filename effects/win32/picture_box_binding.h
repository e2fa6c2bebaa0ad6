#pragma once
// A real picture box as the engine's PictureBoxHost: one GetDIBits reads its whole
// persistent image, one StretchDIBits draws a whole buffer into it.
#include "effects/portable/picture_box_host.h"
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
  runtime::PictureBox& box_;
};

}  // namespace effects
