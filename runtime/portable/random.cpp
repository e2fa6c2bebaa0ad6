/*
 * Each draw advances a 24-bit state and scales it to a fraction.
 */
#include "runtime/portable/random.h"

#include <bit>

namespace runtime {
namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;
constexpr double kScale = 16777216.0;  // 2^24
}  // namespace

double Random::next() {
  // Unsigned wraparound is harmless because 2^24 divides 2^32: 0x50000 steps to 0xB49EC3, about
  // 0.7055.
  state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & kMask;
  return state_ / kScale;
}

double Random::restart(float negative) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(negative);
  // Folds in the top byte, which the mask would otherwise drop.
  state_ = (bits + (bits >> 24)) & kMask;
  return next();
}

void Random::reseed(double seed) {
  const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(seed) >> 32);
  const std::uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
  state_ = (state_ & 0xFF) | (mixed & 0xFFFF00);
}

Random& shared_random() {
  static Random random;
  return random;
}

}  // namespace runtime
