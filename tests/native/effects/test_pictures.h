#pragma once
// Pictures for the effects tests: random ones seeded by a case number, so a failure can
// be replayed, and helpers to look at single pixels.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace effects_test {

inline std::vector<std::uint8_t> random_picture(int width, int height, std::uint32_t seed) {
  std::mt19937 generator(seed);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
  return bytes;
}

// 1-based column x, 1-based row y counted from the bottom; blue, green, red as 0xRRGGBB.
inline std::uint32_t rgb_at(std::span<const std::uint8_t> buffer, int width, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y - 1) * width + (x - 1)) * 4;
  return buffer[at] | (buffer[at + 1] << 8) | (buffer[at + 2] << 16);
}

// A colour number (red low) as rgb_at reports it.
inline std::uint32_t colour_as_rgb(std::uint32_t colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

inline std::string hex(std::uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text = "0x000000";
  for (int i = 0; i < 6; ++i) text[7 - i] = digits[(value >> (4 * i)) & 0xF];
  return text;
}

}  // namespace effects_test
