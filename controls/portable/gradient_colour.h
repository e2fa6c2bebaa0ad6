#pragma once
// The image button's gradient colours are written as colour texts ("&HFFFFFF"); this turns
// one into the 16-bit channels of a gradient vertex. The value's hexadecimal digits (no
// leading zeros) are read in pairs at positions 1, 3 and 5 as red, green and blue; each pair
// dd becomes the channel 0xdd00, a missing pair 0. So "&HC6C5D7" gives red 0xC600,
// green 0xC500, blue 0xD700. A text that is not "&H" and hexadecimal digits throws
// runtime::ConversionError.
#include <cstdint>
#include <string_view>

namespace controls {

struct GradientChannels {
  std::uint16_t red = 0, green = 0, blue = 0;
  friend bool operator==(const GradientChannels&, const GradientChannels&) = default;
};

GradientChannels gradient_channels(std::string_view colour_text);

}  // namespace controls
