#include "effects/portable/routines/palette/palette.h"

#include <algorithm>
#include <cstddef>

#include "effects/portable/simd/rounding.h"

namespace effects {

namespace {

struct PixelRun {
  std::uint8_t* first;  // byte 0 (blue) of the first pixel
  std::size_t count;
};

// Codes 13 to 18 compare all three channels and write one value into all three.
template <class Qualifies>
void set_where(PixelRun run, Qualifies qualifies, std::uint8_t value) {
  for (std::size_t i = 0; i < run.count; ++i) {
    std::uint8_t* pixel = run.first + 4 * i;
    if (qualifies(pixel[0], pixel[1], pixel[2])) pixel[0] = pixel[1] = pixel[2] = value;
  }
}

// r / 255 * (2S + 1) - S depends on the noise byte r only, so it is worked out once for
// each of the 256 bytes. Adding c afterwards instead of before changes the sum by less
// than a millionth, and the exact sum lies at least 1/510 from any half (its 510-fold is
// an even whole number, a half's is odd), so the rounded values are the same.
void noise(PixelRun run, std::int32_t a, std::uint32_t seed) {
  const auto S = static_cast<std::int32_t>(20u * static_cast<std::uint32_t>(a));  // wraps as the processor's product does
  const double spread = 2.0 * S + 1;
  double offset[256];
  for (int r = 0; r < 256; ++r) offset[r] = r / 255.0 * spread - S;
  for (std::size_t i = 0; i < run.count; ++i) {
    std::uint8_t* pixel = run.first + 4 * i;
    for (int c = 0; c < 3; ++c) {
      seed = next_noise_seed(seed);
      // Clamped as a whole number, which compiles without branches: the noise bytes are
      // random, so branches on them would be mispredicted half the time. |v| stays far
      // below 2^63: |S| < 2^31.
      const auto v = static_cast<std::int64_t>(round_half_even(pixel[c] + offset[seed & 0xFF]));
      pixel[c] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
    }
  }
}

void greyscale(PixelRun run) {
  for (std::size_t i = 0; i < run.count; ++i) {
    std::uint8_t* pixel = run.first + 4 * i;
    pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>((pixel[0] + pixel[1] + pixel[2]) / 3);
  }
}

// Blue first, as the program decides: with blue at least 180 the pixel turns white when
// red is too; with blue below it, when green or red reaches 180.
bool two_tone_white(int blue, int green, int red) {
  constexpr int edge = 180;
  return blue >= edge ? red >= edge : green >= edge || red >= edge;
}

void two_tone(PixelRun run) {
  for (std::size_t i = 0; i < run.count; ++i) {
    std::uint8_t* pixel = run.first + 4 * i;
    pixel[0] = pixel[1] = pixel[2] = two_tone_white(pixel[0], pixel[1], pixel[2]) ? 255 : 0;
  }
}

// The operand of codes 0 to 9 and 11, formed from the whole 32-bit a without masking.
std::uint32_t two_pixel_operand(std::int32_t op, std::int32_t a) {
  const auto bits = static_cast<std::uint32_t>(a);
  const std::uint32_t low = bits & 0xFF;
  switch (op) {
    case 0:
    case 1: return bits << 16;
    case 2:
    case 3: return bits << 8;
    case 4:
    case 5: return bits;
    case 11: return 0xFFFFFFFF;
    default: return (bits << 16) | (low << 8) | low;  // 6 to 9
  }
}

TwoPixelPass two_pixel_pass(std::int32_t op, const PaletteKernels& kernels) {
  switch (op) {
    case 0:
    case 2:
    case 4:
    case 6: return kernels.add_saturating;
    case 1:
    case 3:
    case 5:
    case 7: return kernels.subtract_saturating;
    case 8: return kernels.add_wrapping;
    case 9: return kernels.subtract_wrapping;
    case 11: return kernels.subtract_from;
    default: return nullptr;
  }
}

}  // namespace

void palette_routine(const EffectParams& params, std::uint32_t A, const PaletteKernels& kernels) {
  if (params.PicWidth < 1 || params.PicHeight < 1) return;
  const std::int32_t op = params.EffectOp;
  const std::int32_t a = params.EffectAmount;
  const std::size_t N = static_cast<std::size_t>(params.PicWidth) * static_cast<std::size_t>(params.PicHeight);
  const PixelRun run{params.PixelBase + 4 * N, N};

  if (const TwoPixelPass pass = two_pixel_pass(op, kernels)) {
    pass(run.first, N / 2, two_pixel_operand(op, a));
    return;
  }
  using Byte = std::uint8_t;
  switch (op) {
    case 10: noise(run, a, A); break;
    case 12: greyscale(run); break;
    case 13: set_where(run, [](Byte b, Byte g, Byte r) { return b <= 24 && g <= 24 && r <= 24; }, 0); break;
    case 14: set_where(run, [](Byte b, Byte g, Byte r) { return b > 248 && g > 248 && r > 248; }, 255); break;
    case 15: set_where(run, [](Byte b, Byte g, Byte r) { return b == 0 && g == 0 && r == 0; }, 255); break;
    case 16: set_where(run, [](Byte b, Byte g, Byte r) { return b == 255 && g == 255 && r == 255; }, 0); break;
    case 17: set_where(run, [](Byte b, Byte g, Byte r) { return !(b == 255 && g == 255 && r == 255); }, 0); break;
    case 18: set_where(run, [](Byte b, Byte g, Byte r) { return !(b == 0 && g == 0 && r == 0); }, 255); break;
    case 19: two_tone(run); break;
    default: break;  // any other code changes nothing
  }
}

}  // namespace effects
