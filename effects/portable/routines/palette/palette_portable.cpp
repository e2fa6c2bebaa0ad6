// The reference two-pixel passes: byte by byte over each group of eight.
#include <algorithm>
#include <cstring>

#include "effects/portable/routines/palette/palette_kernels.h"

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

}  // namespace effects
