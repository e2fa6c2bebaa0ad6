#include "effects/portable/routines/palette/palette.h"

#include <cstddef>
#include <optional>

#include "effects/portable/engine/member_codes.h"

namespace effects {

namespace {

struct PixelRun {
  std::uint8_t* first;  // byte 0 (blue) of the first pixel
  std::size_t count;
};

// Codes 0 to 9 and 11: every eight bytes combined with P, P by one pass.
void two_pixels(PixelRun run, TwoPixelPass pass, std::uint32_t P) { pass(run.first, run.count / 2, P); }

// Code 10: every pixel by the noise pass, the generator starting from `seed`.
void noise(PixelRun run, NoisePass pass, std::int32_t a, std::uint32_t seed) {
  pass(run.first, run.count, noise_offsets(a), seed);
}

// Codes 12 to 19: every pixel by one pass.
void one_pixel(PixelRun run, OnePixelPass pass) { pass(run.first, run.count); }

}  // namespace

void palette_routine(const EffectParams& params, std::uint32_t A, const PaletteKernels& kernels) {
  if (params.PicWidth < 1 || params.PicHeight < 1) return;
  const std::optional<PaletteCode> code = code_of_number<PaletteCode>(params.EffectOp);
  if (!code) return;  // any other code changes nothing
  const std::int32_t a = params.EffectAmount;
  const std::size_t N = static_cast<std::size_t>(params.PicWidth) * static_cast<std::size_t>(params.PicHeight);
  const PixelRun run{params.PixelBase + 4 * N, N};

  // The operands of the two-pixel codes, formed from the whole 32-bit a without masking.
  const auto bits = static_cast<std::uint32_t>(a);
  const std::uint32_t grey = (bits << 16) | ((bits & 0xFF) << 8) | (bits & 0xFF);
  switch (*code) {
    case PaletteCode::RedUp: two_pixels(run, kernels.add_saturating, bits << 16); break;
    case PaletteCode::RedDown: two_pixels(run, kernels.subtract_saturating, bits << 16); break;
    case PaletteCode::GreenUp: two_pixels(run, kernels.add_saturating, bits << 8); break;
    case PaletteCode::GreenDown: two_pixels(run, kernels.subtract_saturating, bits << 8); break;
    case PaletteCode::BlueUp: two_pixels(run, kernels.add_saturating, bits); break;
    case PaletteCode::BlueDown: two_pixels(run, kernels.subtract_saturating, bits); break;
    case PaletteCode::Brighten: two_pixels(run, kernels.add_saturating, grey); break;
    case PaletteCode::Darken: two_pixels(run, kernels.subtract_saturating, grey); break;
    case PaletteCode::AddWrap: two_pixels(run, kernels.add_wrapping, grey); break;
    case PaletteCode::SubtractWrap: two_pixels(run, kernels.subtract_wrapping, grey); break;
    case PaletteCode::Noise: noise(run, kernels.noise, a, A); break;
    case PaletteCode::Invert: two_pixels(run, kernels.subtract_from, 0xFFFFFFFF); break;
    case PaletteCode::Greyscale: one_pixel(run, kernels.greyscale); break;
    case PaletteCode::DarkToBlack: one_pixel(run, kernels.dark_to_black); break;
    case PaletteCode::LightToWhite: one_pixel(run, kernels.light_to_white); break;
    case PaletteCode::BlackToWhite: one_pixel(run, kernels.black_to_white); break;
    case PaletteCode::WhiteToBlack: one_pixel(run, kernels.white_to_black); break;
    case PaletteCode::NonWhiteToBlack: one_pixel(run, kernels.non_white_to_black); break;
    case PaletteCode::NonBlackToWhite: one_pixel(run, kernels.non_black_to_white); break;
    case PaletteCode::TwoTone: one_pixel(run, kernels.two_tone); break;
  }
}

}  // namespace effects
