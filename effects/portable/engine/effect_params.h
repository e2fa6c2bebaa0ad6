#pragma once
// The parameter record every pixel routine reads: seven fields, in this order.
//
// In the shipped 32-bit program every field is 32 bits wide (28 bytes in all). The two
// addresses are plain pointers, so natively and in the 64-bit build they widen to the
// pointer size; the order and the five integer fields stay as they are.
#include <cstddef>
#include <cstdint>

namespace effects {

struct EffectParams {
  std::int32_t PicWidth = 0;          // W, pixels
  std::int32_t PicHeight = 0;         // H, pixels
  std::uint8_t* PixelBase = nullptr;  // buffer 1; buffer 2 is 4 * W * H bytes further, buffer 3 8 * W * H
  const void* Reserved = nullptr;     // read by no routine
  std::int32_t EffectAmount = 0;
  std::uint32_t EffectColor = 0;      // red in the low byte, then green, then blue
  std::int32_t EffectOp = 0;          // sub-mode of the routine
};

static_assert(offsetof(EffectParams, PicHeight) == 4);
static_assert(offsetof(EffectParams, PixelBase) == 8);
static_assert(sizeof(void*) != 4 || sizeof(EffectParams) == 28, "seven 32-bit fields in the 32-bit build");

}  // namespace effects
