// MMX two-pixel passes, as the shipped routine works: one 64-bit register holds two
// pixels. MMX shares its registers with the x87 unit, so every pass clears the MMX
// state (_mm_empty) before it goes on and any floating point can run.
#include <mmintrin.h>

#include <cstring>

#include "effects/portable/routines/palette/palette_kernels.h"
#include "effects/portable/routines/palette/palette_simd_loop.h"

namespace effects {

namespace {

struct Mmx {
  static constexpr std::size_t pairs = 1;
  using Value = __m64;
  static Value broadcast(std::uint32_t P) { return _mm_set1_pi32(static_cast<int>(P)); }
  static Value load(const std::uint8_t* at) {
    __m64 v;
    std::memcpy(&v, at, 8);
    return v;
  }
  static void store(std::uint8_t* at, Value v) { std::memcpy(at, &v, 8); }
  static void finish() { _mm_empty(); }

  static Value add_saturating(Value x, Value p) { return _mm_adds_pu8(x, p); }
  static Value subtract_saturating(Value x, Value p) { return _mm_subs_pu8(x, p); }
  static Value add_wrapping(Value x, Value p) { return _mm_add_pi8(x, p); }
  static Value subtract_wrapping(Value x, Value p) { return _mm_sub_pi8(x, p); }
  static Value subtract_from(Value x, Value p) { return _mm_sub_pi8(p, x); }
};

}  // namespace

const PaletteKernels mmx_palette_kernels = TwoPixelPasses<Mmx>::kernels(InstructionSet::mmx);

}  // namespace effects
