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

// How a fast pass's destination differs from the portable pass's: colour bytes must be
// equal, and the fourth byte must still hold `prefill`. Empty when they agree.
inline std::string fast_path_difference(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> actual,
                                        int width, std::uint8_t prefill) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const bool fourth = i % 4 == 3;
    if (fourth ? actual[i] == prefill : actual[i] == expected[i]) continue;
    const std::size_t pixel = i / 4;
    return "pixel " + std::to_string(pixel) + " (x " + std::to_string(pixel % width + 1) + ", y " +
           std::to_string(pixel / width + 1) + ") byte " + std::to_string(i % 4) +
           (fourth ? ": fourth byte written" : ": expected " + std::to_string(expected[i]) + ", got " + std::to_string(actual[i]));
  }
  return {};
}

inline std::string hex(std::uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text = "0x000000";
  for (int i = 0; i < 6; ++i) text[7 - i] = digits[(value >> (4 * i)) & 0xF];
  return text;
}

}  // namespace effects_test
