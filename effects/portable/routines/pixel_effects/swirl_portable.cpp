// The reference Swirl and what the SIMD passes take from it: the setup, the turn of a
// distance, the mapping of one pixel and the table of turns.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <numbers>

#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/pixel_effects/swirl.h"
#include "effects/portable/simd/rounding.h"

namespace effects {

SwirlSetup swirl_setup(int width, int height, const std::uint8_t* source, std::uint8_t* destination,
                       std::uint32_t colour, int amount) {
  constexpr double pi = std::numbers::pi;
  const double k = amount == 1 ? pi / 2 : amount == 2 ? pi : amount == 4 ? 3 * pi / 2 : 2 * pi;
  const int cx = width / 2;
  const int cy = height / 2;
  return {.width = width,
          .height = height,
          .source = source,
          .destination = destination,
          .colour = colour,
          .cx = cx,
          .cy = cy,
          .R = static_cast<double>(std::max(width, height)),
          .k = k,
          .reach_x = std::max(cx - 1, width - cx),
          .reach_y = std::max(cy - 1, height - cy)};
}

double swirl_angle(const SwirlSetup& s, double distance_squared) { return std::sqrt(distance_squared) / s.R * s.k; }

void swirl_angles(const SwirlSetup& s, const std::uint32_t* distances, std::size_t count, double* angles) {
  for (std::size_t i = 0; i < count; ++i) angles[i] = swirl_angle(s, static_cast<double>(distances[i]));
}

// Never inlined, so that every turn, of the table or of the portable pass, comes from this
// one body and its library calls; and C and S are stored one at a time, as the two
// doubles come back from the library, rather than loaded together as one register, which
// would wait for both stores.
[[gnu::noinline]] void swirl_turns_of_angles(const double* angles, std::size_t count, float* C, float* S) {
  for (std::size_t i = 0; i < count; ++i) {
    C[i] = static_cast<float>(std::cos(angles[i]));
    S[i] = static_cast<float>(std::sin(angles[i]));
  }
}

SwirlTurn swirl_turn(const SwirlSetup& s, double distance_squared) {
  SwirlTurn turn;
  const double theta = swirl_angle(s, distance_squared);
  swirl_turns_of_angles(&theta, 1, &turn.C, &turn.S);
  return turn;
}

void swirl_pixel(const SwirlSetup& s, int x, int y, double C, double S) {
  std::uint8_t* out = s.destination + pixel_offset(s.width, x, y);
  const double dx = x - s.cx;
  const double dy = y - s.cy;
  const double sx = round_half_even(dx * C - dy * S + s.cx);
  const double sy = round_half_even(dx * S + dy * C + s.cy);
  // The outermost columns and rows are not accepted as sources.
  if (!(sx > 1 && sx < s.width && sy > 1 && sy < s.height)) {
    write_colour(out, s.colour);
    return;
  }
  std::memcpy(out, s.source + pixel_offset(s.width, static_cast<int>(sx), static_cast<int>(sy)), 3);
}

namespace {

// The largest table made (128 MB); pictures that would need more are left to the
// portable pass, which needs none.
constexpr std::int64_t most_turns = std::int64_t{1} << 24;

}  // namespace

// The angle shared by the up to four pixels at (cx +- |dx|, cy +- |dy|) is computed once
// for all of them; each pixel is then mapped from its own dx and dy as the class does.
void Swirl_portable(const SwirlSetup& s) {
  // Angles for a block of column distances at a time, so that the rows are still
  // written in order and wide pictures need no more than the block.
  constexpr int block = 1024;
  std::array<double, block> C{}, S{};
  for (int ady = 0; ady <= s.reach_y; ++ady) {
    for (int first = 0; first <= s.reach_x; first += block) {
      const int count = std::min(block, s.reach_x - first + 1);
      for (int i = 0; i < count; ++i) {
        const double adx = first + i;
        const SwirlTurn turn = swirl_turn(s, adx * adx + static_cast<double>(ady) * ady);
        C[static_cast<std::size_t>(i)] = turn.C;
        S[static_cast<std::size_t>(i)] = turn.S;
      }
      for (const int y_sign : {1, -1}) {
        const int y = s.cy + y_sign * ady;
        if (y < 1 || y > s.height || (ady == 0 && y_sign < 0)) continue;
        for (const int x_sign : {1, -1}) {
          for (int i = 0; i < count; ++i) {
            const int adx = first + i;
            const int x = s.cx + x_sign * adx;
            if (x < 1 || x > s.width || (adx == 0 && x_sign < 0)) continue;
            swirl_pixel(s, x, y, C[static_cast<std::size_t>(i)], S[static_cast<std::size_t>(i)]);
          }
        }
      }
    }
  }
}

SwirlTurns::SwirlTurns(const SwirlSetup& s, SwirlAngles angles_of, SwirlRowCopy copy_row, int band)
    : reach_x_(s.reach_x), copy_row_(copy_row) {
  const std::int64_t reach_x = s.reach_x;
  const std::int64_t reach_y = s.reach_y;
  const std::int64_t farthest = reach_x * reach_x + reach_y * reach_y;
  // farthest >= (W^2 + H^2) / 4 >= W * H / 2: below most_turns, every pixel index and
  // squared distance of the picture fits in 32 bits.
  if (farthest >= std::int64_t{s.width} * s.height || farthest >= most_turns) return;
  const std::size_t words = static_cast<std::size_t>(farthest) / 64 + 1;
  // Which squared distances occur, as bits: a small array, so marking them all costs
  // little next to the turns it saves.
  try {
    occurs_ = std::make_unique<std::uint64_t[]>(words);
    before_ = std::make_unique_for_overwrite<std::uint32_t[]>(words);
    rows_ = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(band) * stride());
  } catch (const std::bad_alloc&) {
    occurs_.reset();  // the portable pass needs no table
    return;
  }
  // (adx, ady) and (ady, adx) are as far: where both lie in the picture's reach, only the
  // one with adx >= ady is marked.
  for (std::int64_t ady = 0; ady <= reach_y; ++ady) {
    for (std::int64_t adx = ady <= reach_x ? ady : 0; adx <= reach_x; ++adx) {
      const auto d = static_cast<std::size_t>(adx * adx + ady * ady);
      occurs_[d / 64] |= std::uint64_t{1} << (d % 64);
    }
  }
  std::uint32_t found = 0;
  for (std::size_t word = 0; word < words; ++word) {
    before_[word] = found;
    found += static_cast<std::uint32_t>(std::popcount(occurs_[word]));
  }
  try {
    turns_ = std::make_unique_for_overwrite<float[]>(2 * std::size_t{found});
  } catch (const std::bad_alloc&) {
    occurs_.reset();
    return;
  }
  // A word of distances at a time, the angles first, in registers where the set has them
  // and in any case in a loop that calls nothing, so that their square roots and
  // divisions overlap; then their turns. Whole numbers this small are exact in double:
  // the very argument the portable pass forms from adx and ady. Zeros fill the registers
  // past the last distance.
  std::array<std::uint32_t, swirl_batch> distances{};
  std::array<double, swirl_batch> angles;
  std::array<float, swirl_batch> C, S;
  static_assert(swirl_batch == 64, "a batch is one word of marks");
  for (std::size_t word = 0; word < words; ++word) {
    std::size_t count = 0;
    for (std::uint64_t bits = occurs_[word]; bits != 0; bits &= bits - 1) {
      distances[count++] = static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    if (count == 0) continue;
    angles_of(s, distances.data(), count, angles.data());
    swirl_turns_of_angles(angles.data(), count, C.data(), S.data());
    float* const entries = &turns_[2 * std::size_t{before_[word]}];
    for (std::size_t i = 0; i < count; ++i) {
      entries[2 * i] = C[i];
      entries[2 * i + 1] = S[i];
    }
  }
}

SwirlTurns::~SwirlTurns() = default;

bool SwirlTurns::empty() const { return occurs_ == nullptr; }

std::size_t SwirlTurns::stride() const { return 2 * (static_cast<std::size_t>(reach_x_) + 1); }

const float* SwirlTurns::rows(int first, int count) {
  const SwirlTable table{occurs_.get(), before_.get(), turns_.get()};
  for (int r = 0; r < count; ++r) {
    copy_row_(table, reach_x_, first + r, &rows_[static_cast<std::size_t>(r) * stride()]);
  }
  return rows_.get();
}

}  // namespace effects
