/*
 * Parses a colour text to a number, spells that number again in hexadecimal and cuts the digits
 * into channel pairs. Spelling it again drops leading zeros, so "&H00C6C5D7" gives the same
 * channels as "&HC6C5D7".
 */
#include "controls/portable/gradient_colour.h"

#include <charconv>
#include <string>

#include "runtime/portable/conversions.h"

namespace controls {
namespace {

// The appended "00" moves the pair into the high byte: "c6" becomes 0xC600. A lone digit "f" reads
// as 0x0F00, and a position past the end reads as 0.
std::uint16_t channel(std::string_view digits, std::size_t position) {
  const std::string pair = std::string(position < digits.size() ? digits.substr(position, 2) : "") + "00";
  unsigned value = 0;
  std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  return std::uint16_t(value);
}

}  // namespace

GradientChannels gradient_channels(std::string_view colour_text) {
  if (colour_text.size() < 3 || colour_text.substr(0, 2) != "&H") throw runtime::ConversionError("not a colour text");
  const std::string_view spelled = colour_text.substr(2);
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value, 16);
  // The end check rejects trailing characters; the size check matters where unsigned long is wider
  // than 32 bits.
  if (error != std::errc() || end != spelled.data() + spelled.size() || value > 0xFFFFFFFFul) {
    throw runtime::ConversionError("not a colour text");
  }
  char buffer[16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  const std::string_view digits(buffer, std::size_t(written - buffer));
  return {channel(digits, 0), channel(digits, 2), channel(digits, 4)};
}

}  // namespace controls
