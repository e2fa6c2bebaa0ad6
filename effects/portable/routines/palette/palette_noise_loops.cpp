#include "effects/portable/routines/palette/palette_noise_loops.h"

#include <algorithm>
#include <array>

#include "effects/portable/routines/palette/palette.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

namespace {

// The smallest state of each loop; the tables walk each loop from there once, at first use.
constexpr std::array<std::uint32_t, 3> loop_starts{0x00092887, 0x0006c842, 0x000765fb};
// A start that does not come back within this many steps is not on a loop and is left out.
constexpr std::size_t longest_loop = std::size_t{1} << 16;

constexpr int slot_bits = 17;  // room for three times the states the loops hold

struct Loop {
  std::size_t first;  // in Loops::states
  std::size_t length;
};

struct Loops {
  std::vector<std::uint32_t> states;  // every loop's states, one loop after another
  std::vector<Loop> loops;
  // Open addressing by state: a slot holds the state's position in `states` plus one, 0
  // when empty.
  std::vector<std::uint32_t> slots;
};

std::size_t slot_of(std::uint32_t state) { return (state * 0x9E3779B1u) >> (32 - slot_bits); }

Loops walk_loops() {
  Loops walked;
  for (std::uint32_t start : loop_starts) {
    const std::size_t first = walked.states.size();
    std::uint32_t state = start;
    do {
      walked.states.push_back(state);
      state = next_noise_seed(state);
    } while (state != start && walked.states.size() - first < longest_loop);
    if (state != start) {
      walked.states.resize(first);
      continue;
    }
    walked.loops.push_back({first, walked.states.size() - first});
  }
  walked.slots.assign(std::size_t{1} << slot_bits, 0);
  const std::size_t mask = walked.slots.size() - 1;
  for (std::size_t i = 0; i < walked.states.size(); ++i) {
    std::size_t slot = slot_of(walked.states[i]);
    while (walked.slots[slot] != 0) slot = (slot + 1) & mask;
    walked.slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
  return walked;
}

const Loops& loops() {
  static const Loops walked = walk_loops();
  return walked;
}

}  // namespace

std::optional<LoopPlace> noise_loop_place(std::uint32_t seed) {
  const Loops& walked = loops();
  const std::size_t mask = walked.slots.size() - 1;
  for (std::size_t slot = slot_of(seed); walked.slots[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t position = walked.slots[slot] - 1;
    if (walked.states[position] != seed) continue;
    for (const Loop& loop : walked.loops) {
      if (position - loop.first < loop.length) {
        return LoopPlace{walked.states.data() + loop.first, loop.length, position - loop.first};
      }
    }
  }
  return std::nullopt;
}

// The pass rounds c + o, o = of_byte[r]. For |o| < 256 that double lies within 2^-45 of
// the exact c + o, and o more than 2^-10 from any half (the exact offset is at least
// 1/510 from one, and o within 2^-19 of it even for the largest S), so c + o rounds to
// c + round(o). Beyond, both clamp alike: o >= 256 gives 255 and o <= -256 gives 0 for
// every c, as c + 256 and c - 256 do.
WholeNoiseOffsets whole_noise_offsets(const NoiseOffsets& offsets) {
  WholeNoiseOffsets whole;
  for (int r = 0; r < 256; ++r) {
    whole.of_byte[r] = static_cast<std::int16_t>(round_half_even(std::clamp(offsets.of_byte[r], -256.0, 256.0)));
  }
  return whole;
}

NoiseHead noise_until_loop(std::uint8_t* pixels, std::size_t count, const WholeNoiseOffsets& whole,
                           std::uint32_t seed) {
  constexpr std::size_t stretch = 128;  // pixels between two looks at the loops: a look costs a few steps
  std::size_t done = 0;
  std::optional<LoopPlace> place;
  while (done < count && !(place = noise_loop_place(seed))) {
    const std::size_t end = std::min(done + stretch, count);
    for (; done < end; ++done) {
      std::uint8_t* pixel = pixels + 4 * done;
      for (int c = 0; c < 3; ++c) {
        seed = next_noise_seed(seed);
        pixel[c] = static_cast<std::uint8_t>(std::clamp(pixel[c] + whole.of_byte[seed & 0xFF], 0, 255));
      }
    }
  }
  return {done, seed, place};
}

void loop_pixel_offsets(const LoopPlace& place, const WholeNoiseOffsets& whole, std::size_t count,
                        std::vector<std::int16_t>& out) {
  out.resize(4 * count);
  std::size_t index = place.index;
  for (std::size_t pixel = 0; pixel < count; ++pixel) {
    for (std::size_t c = 0; c < 3; ++c) {
      index = index + 1 == place.length ? 0 : index + 1;
      out[4 * pixel + c] = whole.of_byte[place.states[index] & 0xFF];
    }
    out[4 * pixel + 3] = 0;
  }
}

}  // namespace effects
