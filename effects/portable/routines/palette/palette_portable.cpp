// The reference passes: byte by byte over each group of eight, pixel by pixel over the
// one-pixel codes and the noise.
#include <algorithm>
#include <cstring>

#include "effects/portable/routines/palette/palette.h"
#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

namespace {

template <class Combine>
void combine_bytes(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P, Combine combine) {
  std::uint8_t operand[8];
  for (int i = 0; i < 8; ++i) operand[i] = static_cast<std::uint8_t>(P >> (8 * (i % 4)));
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    std::uint8_t* group = bytes + pair * 8;
    for (int i = 0; i < 8; ++i) group[i] = static_cast<std::uint8_t>(combine(group[i], operand[i]));
  }
}

// Codes 13 to 18 compare all three channels and write one value into all three.
template <class Qualifies>
void set_where(std::uint8_t* pixels, std::size_t count, Qualifies qualifies, std::uint8_t value) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* pixel = pixels + 4 * i;
    if (qualifies(pixel[0], pixel[1], pixel[2])) pixel[0] = pixel[1] = pixel[2] = value;
  }
}

using Byte = std::uint8_t;

// Blue first, as the program decides: with blue at least 180 the pixel turns white when
// red is too; with blue below it, when green or red reaches 180.
bool two_tone_white(int blue, int green, int red) {
  constexpr int edge = 180;
  return blue >= edge ? red >= edge : green >= edge || red >= edge;
}

}  // namespace

void add_saturating_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  combine_bytes(bytes, pairs, P, [](int x, int p) { return std::min(x + p, 255); });
}

void subtract_saturating_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  combine_bytes(bytes, pairs, P, [](int x, int p) { return std::max(x - p, 0); });
}

void add_wrapping_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  combine_bytes(bytes, pairs, P, [](int x, int p) { return x + p; });
}

void subtract_wrapping_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  combine_bytes(bytes, pairs, P, [](int x, int p) { return x - p; });
}

void subtract_from_portable(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  combine_bytes(bytes, pairs, P, [](int x, int p) { return p - x; });
}

// r / 255 * (2S + 1) - S depends on the noise byte r only, so it is worked out once for
// each of the 256 bytes. Adding c afterwards instead of before changes the sum by less
// than a millionth, and the exact sum lies at least 1/510 from any half (its 510-fold is
// an even whole number, a half's is odd), so the rounded values are the same.
NoiseOffsets noise_offsets(std::int32_t a) {
  // Wraps as the processor's product does.
  const auto S = static_cast<std::int32_t>(20u * static_cast<std::uint32_t>(a));
  const double spread = 2.0 * S + 1;
  NoiseOffsets offsets;
  for (int r = 0; r < 256; ++r) offsets.of_byte[r] = r / 255.0 * spread - S;
  return offsets;
}

std::uint32_t noise_portable(std::uint8_t* pixels, std::size_t count, const NoiseOffsets& offsets, std::uint32_t seed) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* pixel = pixels + 4 * i;
    for (int c = 0; c < 3; ++c) {
      seed = next_noise_seed(seed);
      // Clamped as a whole number, which compiles without branches: the noise bytes are
      // random, so branches on them would be mispredicted half the time. |v| stays far
      // below 2^63: |S| < 2^31.
      const auto v = static_cast<std::int64_t>(round_half_even(pixel[c] + offsets.of_byte[seed & 0xFF]));
      pixel[c] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
    }
  }
  return seed;
}

void greyscale_portable(std::uint8_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* pixel = pixels + 4 * i;
    pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>((pixel[0] + pixel[1] + pixel[2]) / 3);
  }
}

void dark_to_black_portable(std::uint8_t* pixels, std::size_t count) {
  set_where(pixels, count, [](Byte b, Byte g, Byte r) { return b <= 24 && g <= 24 && r <= 24; }, 0);
}

void light_to_white_portable(std::uint8_t* pixels, std::size_t count) {
  set_where(pixels, count, [](Byte b, Byte g, Byte r) { return b > 248 && g > 248 && r > 248; }, 255);
}

void black_to_white_portable(std::uint8_t* pixels, std::size_t count) {
  set_where(pixels, count, [](Byte b, Byte g, Byte r) { return b == 0 && g == 0 && r == 0; }, 255);
}

void white_to_black_portable(std::uint8_t* pixels, std::size_t count) {
  set_where(pixels, count, [](Byte b, Byte g, Byte r) { return b == 255 && g == 255 && r == 255; }, 0);
}

void non_white_to_black_portable(std::uint8_t* pixels, std::size_t count) {
  set_where(pixels, count, [](Byte b, Byte g, Byte r) { return !(b == 255 && g == 255 && r == 255); }, 0);
}

void non_black_to_white_portable(std::uint8_t* pixels, std::size_t count) {
  set_where(pixels, count, [](Byte b, Byte g, Byte r) { return !(b == 0 && g == 0 && r == 0); }, 255);
}

void two_tone_portable(std::uint8_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* pixel = pixels + 4 * i;
    pixel[0] = pixel[1] = pixel[2] = two_tone_white(pixel[0], pixel[1], pixel[2]) ? 255 : 0;
  }
}

}  // namespace effects
