// MMX two-pixel passes, as the shipped routine works: one 64-bit register holds two
// pixels. MMX shares its registers with the x87 unit, so every pass clears the MMX
// state (_mm_empty) before it returns and any floating point can run.
#include <mmintrin.h>

#include <cstring>

#include "effects/portable/palette_kernels_x86.h"
#include "effects/portable/palette_simd_loop.h"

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
};

// The intrinsics are wrapped: their own addresses cannot be taken.
inline __m64 add_saturating(__m64 x, __m64 p) { return _mm_adds_pu8(x, p); }
inline __m64 subtract_saturating(__m64 x, __m64 p) { return _mm_subs_pu8(x, p); }
inline __m64 add_wrapping(__m64 x, __m64 p) { return _mm_add_pi8(x, p); }
inline __m64 subtract_wrapping(__m64 x, __m64 p) { return _mm_sub_pi8(x, p); }
inline __m64 subtract_from(__m64 x, __m64 p) { return _mm_sub_pi8(p, x); }

EFFECTS_SIMD_ENTRY void add_saturating_mmx(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Mmx, add_saturating>(bytes, pairs, P, add_saturating_portable);
}
EFFECTS_SIMD_ENTRY void subtract_saturating_mmx(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Mmx, subtract_saturating>(bytes, pairs, P, subtract_saturating_portable);
}
EFFECTS_SIMD_ENTRY void add_wrapping_mmx(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Mmx, add_wrapping>(bytes, pairs, P, add_wrapping_portable);
}
EFFECTS_SIMD_ENTRY void subtract_wrapping_mmx(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Mmx, subtract_wrapping>(bytes, pairs, P, subtract_wrapping_portable);
}
EFFECTS_SIMD_ENTRY void subtract_from_mmx(std::uint8_t* bytes, std::size_t pairs, std::uint32_t P) {
  run_two_pixel_pass<Mmx, subtract_from>(bytes, pairs, P, subtract_from_portable);
}

}  // namespace

const PaletteKernels mmx_palette_kernels{
    InstructionSet::mmx, add_saturating_mmx, subtract_saturating_mmx,
    add_wrapping_mmx,    subtract_wrapping_mmx, subtract_from_mmx,
};

}  // namespace effects
