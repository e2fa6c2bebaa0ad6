// Every fast palette kernel set the processor supports, held byte for byte to the
// portable one over numbered random cases: sizes from 1 x 1 and 1 x N up, odd and even
// pixel counts, every code from -1 to 21 with amounts anywhere in 32 bits; the
// one-pixel codes over pixels at the edges of their comparisons; and the noise pass with
// seeds far from, just before and on the generator's loops, where the fast passes stop
// stepping it, its seed after the last pixel included. The routine
// works in place, so each run starts from the same random store, whose other buffers and
// the guard bytes around it must come out untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "effects/portable/routines/palette/palette.h"
#include "effects/portable/routines/palette/palette_noise_loops.h"
#include "effects/portable/simd/rounding.h"
#include "tests/native/effects/fast_path_cases.h"
#include "tests/native/effects/kernel_expectations.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using effects::PaletteKernels;

struct Case {
  int width;
  int height;
  std::int32_t op;
  std::int32_t amount;
  std::uint32_t A;
};

std::string describe(int number, const Case& c) {
  return "case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", code " + std::to_string(c.op) + ", amount " + std::to_string(c.amount);
}

Case make_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  static const int sides[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 100};
  Case c{};
  c.width = pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 14)];
  c.height = pick(0, 3) == 0 ? pick(1, 90) : sides[pick(0, 14)];
  // Mostly the codes with fast paths.
  static const int fast_codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  c.op = pick(0, 3) == 0 ? pick(-1, 21) : fast_codes[pick(0, 19)];
  switch (pick(0, 2)) {
    case 0: c.amount = pick(0, 255); break;
    case 1: c.amount = pick(-32768, 32767); break;
    default: c.amount = static_cast<std::int32_t>(random()); break;
  }
  c.A = static_cast<std::uint32_t>(random());
  return c;
}

// The whole store with its guard bytes, after the routine on `store`.
std::vector<std::uint8_t> run_on(const Case& c, const PaletteKernels& kernels, const std::vector<std::uint8_t>& store) {
  std::vector<std::uint8_t> memory = between_guards(store);
  effects::EffectParams params;
  params.PicWidth = c.width;
  params.PicHeight = c.height;
  params.PixelBase = memory.data() + guard_bytes;
  params.EffectAmount = c.amount;
  params.EffectOp = c.op;
  effects::palette_routine(params, c.A, kernels);
  return memory;
}

std::vector<std::uint8_t> run(const Case& c, const PaletteKernels& kernels, std::uint32_t seed) {
  return run_on(c, kernels, random_picture(c.width, 3 * c.height, seed));
}

// Blue, green and red in every combination of the bytes where a comparison of the
// one-pixel codes turns, then one pixel for every sum of greyscale's, 0 to 765; fourth
// bytes random.
std::vector<std::uint8_t> edge_pixels() {
  static const std::uint8_t edges[] = {0, 1, 23, 24, 25, 179, 180, 181, 247, 248, 249, 254, 255};
  std::mt19937 random(19);
  std::vector<std::uint8_t> pixels;
  const auto add = [&](int blue, int green, int red) {
    pixels.insert(pixels.end(), {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(random())});
  };
  for (int blue : edges) {
    for (int green : edges) {
      for (int red : edges) add(blue, green, red);
    }
  }
  for (int sum = 0; sum <= 765; ++sum) add(std::min(sum, 255), std::clamp(sum - 255, 0, 255), std::max(sum - 510, 0));
  return pixels;
}

using FastPalette = FastKernels<effects::PaletteKernels>;

TEST_P(FastPalette, GivesThePortableBytes) {
  for (int number = 1; number <= 3000; ++number) {
    const Case c = make_case(number);
    const auto expected = run(c, effects::portable_palette_kernels, number);
    const auto actual = run(c, *kernels_, number);
    ASSERT_NO_FATAL_FAILURE(expect_same_store(actual, expected, describe(number, c)));
  }
}

TEST_P(FastPalette, OnePixelCodesAtTheirEdges) {
  const std::vector<std::uint8_t> edges = edge_pixels();
  // Random pixels ahead of the edge pixels move each of them through every lane of a
  // vector and leave tails of every length.
  for (int ahead = 0; ahead <= 8; ++ahead) {
    for (int op = 12; op <= 19; ++op) {
      const Case c{ahead + static_cast<int>(edges.size() / 4), 1, op, 0, 0};
      std::vector<std::uint8_t> store = random_picture(c.width, 3, static_cast<std::uint32_t>(100 + ahead));
      std::copy(edges.begin(), edges.end(), store.begin() + 4 * (c.width + ahead));
      const auto expected = run_on(c, effects::portable_palette_kernels, store);
      const auto actual = run_on(c, *kernels_, store);
      ASSERT_NO_FATAL_FAILURE(expect_same_store(
          actual, expected, "code " + std::to_string(op) + ", " + std::to_string(ahead) + " pixels ahead"));
    }
  }
}

// Greyscale's fast passes divide by 3 through a multiply: every colour there is, each red's
// 65536 greens and blues behind red % 9 random pixels, so that each colour comes to every
// lane of a vector and the blocks end in tails of every length.
TEST_P(FastPalette, GreyscaleOfEveryColour) {
  std::mt19937 random(12);
  for (int red = 0; red < 256; ++red) {
    const int ahead = red % 9;
    std::vector<std::uint8_t> pixels(4 * (ahead + 65536));
    for (int i = 0; i < 4 * ahead; ++i) pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(random());
    for (int green_blue = 0; green_blue < 65536; ++green_blue) {
      std::uint8_t* pixel = pixels.data() + 4 * (ahead + green_blue);
      pixel[0] = static_cast<std::uint8_t>(green_blue);
      pixel[1] = static_cast<std::uint8_t>(green_blue >> 8);
      pixel[2] = static_cast<std::uint8_t>(red);
      pixel[3] = static_cast<std::uint8_t>(green_blue * 7 + red);
    }
    std::vector<std::uint8_t> expected = between_guards(pixels);
    std::vector<std::uint8_t> actual = expected;
    effects::portable_palette_kernels.greyscale(expected.data() + guard_bytes, pixels.size() / 4);
    kernels_->greyscale(actual.data() + guard_bytes, pixels.size() / 4);
    // Byte by byte only to name the first difference: the whole comparison is quicker.
    if (actual != expected) {
      ASSERT_NO_FATAL_FAILURE(expect_same_store(actual, expected, "red " + std::to_string(red)));
    }
  }
}

// Under Wine the cases cost more; fewer still pass every kind of seed through every size.
constexpr int noise_cases = cases_here(600, 150);

// Amounts where the spread 20a turns: no spread, offsets within a byte and beyond it,
// the 16-bit ends, and where 20a wraps past the 32-bit ends.
constexpr std::int32_t noise_amounts[] = {0,     1,      -1,        12,         13,         -13,
                                          127,   128,    255,       256,        32767,      -32768,
                                          107374182, 107374183, -107374182, -107374183,
                                          std::numeric_limits<std::int32_t>::max(),
                                          std::numeric_limits<std::int32_t>::min()};

// The path of the generator from a seed into its loop, worked out here step by step: the
// states before the loop (`tail`, the seed first) and the loop from where the tail enters.
struct GeneratorPath {
  std::vector<std::uint32_t> tail;
  std::vector<std::uint32_t> loop;
};

GeneratorPath path_from(std::uint32_t seed) {
  // Every tail we know of is shorter than 400000 steps, every loop than 2^16.
  std::uint32_t on_loop = seed;
  for (int step = 0; step < 400000; ++step) on_loop = effects::next_noise_seed(on_loop);
  std::unordered_set<std::uint32_t> loop_states;
  std::uint32_t state = on_loop;
  do {
    loop_states.insert(state);
    state = effects::next_noise_seed(state);
  } while (state != on_loop && loop_states.size() < (1u << 16));
  GeneratorPath path;
  for (state = seed; !loop_states.count(state); state = effects::next_noise_seed(state)) path.tail.push_back(state);
  for (std::size_t i = 0; i < loop_states.size(); ++i, state = effects::next_noise_seed(state)) {
    path.loop.push_back(state);
  }
  return path;
}

// Seeds into each of the generator's three loops, of 12577 (ASM_PalEffects's seed),
// 8190 and 21951 states: the pixel periods of the fast passes are then the whole loop or
// a third of it.
const std::vector<GeneratorPath>& paths() {
  static const std::vector<GeneratorPath> walked{path_from(0x40000000), path_from(0x51a829f6), path_from(0x5ecf5413)};
  return walked;
}

struct NoiseCase {
  int width;
  int height;
  std::int32_t amount;
  std::uint32_t seed;
  std::string seed_kind;
};

NoiseCase make_noise_case(int number) {
  std::mt19937 random(static_cast<std::uint32_t>(number));
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  NoiseCase c{};
  // Now and then large enough that the loop's offsets run past their period.
  c.width = pick(0, 5) == 0 ? pick(60, 130) : random_side(random);
  c.height = pick(0, 5) == 0 ? pick(60, 130) : random_side(random);
  switch (pick(0, 2)) {
    case 0: c.amount = noise_amounts[pick(0, std::size(noise_amounts) - 1)]; break;
    case 1: c.amount = pick(-32768, 32767); break;
    default: c.amount = static_cast<std::int32_t>(random()); break;
  }
  const GeneratorPath& path = paths()[static_cast<std::size_t>(pick(0, 2))];
  const int steps = 3 * c.width * c.height;
  switch (pick(0, 3)) {
    case 0:
      c.seed = static_cast<std::uint32_t>(random());
      c.seed_kind = "random";
      break;
    case 1: {
      const int index = pick(0, static_cast<int>(path.loop.size()) - 1);
      c.seed = path.loop[static_cast<std::size_t>(index)];
      c.seed_kind = std::to_string(index) + " into a loop of " + std::to_string(path.loop.size());
      break;
    }
    case 2: {  // the loop reached within the picture, at any step of a pixel
      const int before = pick(1, std::min(steps + 600, static_cast<int>(path.tail.size())));
      c.seed = path.tail[path.tail.size() - static_cast<std::size_t>(before)];
      c.seed_kind = std::to_string(before) + " steps before a loop of " + std::to_string(path.loop.size());
      break;
    }
    default: {
      static const std::uint32_t notable[] = {0, 0xFFFFFFFF, 0x40000000, 0x7FFFFFFF, 0x80000000};
      c.seed = notable[pick(0, 4)];
      c.seed_kind = "notable";
      break;
    }
  }
  return c;
}

std::string describe(int number, const NoiseCase& c) {
  return "noise case " + std::to_string(number) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height) +
         ", amount " + std::to_string(c.amount) + ", seed " + std::to_string(c.seed) + " (" + c.seed_kind + ")";
}

// The pixels between guards after the noise pass, and the seed it returned.
struct NoiseResult {
  std::vector<std::uint8_t> memory;
  std::uint32_t seed;
};

NoiseResult run_noise(const NoiseCase& c, const PaletteKernels& kernels, std::uint32_t picture_seed) {
  NoiseResult result{between_guards(random_picture(c.width, c.height, picture_seed)), 0};
  result.seed = kernels.noise(result.memory.data() + guard_bytes, std::size_t{1} * c.width * c.height,
                              effects::noise_offsets(c.amount), c.seed);
  return result;
}

TEST_P(FastPalette, NoiseGivesThePortableBytesAndSeed) {
  for (int number = 1; number <= noise_cases; ++number) {
    const NoiseCase c = make_noise_case(number);
    const NoiseResult expected = run_noise(c, effects::portable_palette_kernels, number);
    const NoiseResult actual = run_noise(c, *kernels_, number);
    ASSERT_NO_FATAL_FAILURE(expect_same_store(actual.memory, expected.memory, describe(number, c)));
    ASSERT_EQ(actual.seed, expected.seed) << describe(number, c) << ": the seed after the last pixel";
  }
}

// The fast passes add whole offsets in 16 bits; for every amount, noise byte and channel
// value that must give the byte the portable pass rounds in double precision.
TEST(NoiseOffsets, WholeOffsetsRoundAsThePortablePass) {
  std::vector<std::int32_t> amounts(std::begin(noise_amounts), std::end(noise_amounts));
  std::mt19937 random(10);
  for (int i = 0; i < 40; ++i) amounts.push_back(static_cast<std::int32_t>(random()));
  for (int a = -14; a <= 14; ++a) amounts.push_back(a);
  for (std::int32_t a : amounts) {
    const effects::NoiseOffsets offsets = effects::noise_offsets(a);
    const effects::WholeNoiseOffsets whole = effects::whole_noise_offsets(offsets);
    for (int r = 0; r < 256; ++r) {
      for (int c = 0; c < 256; ++c) {
        const double rounded = effects::round_half_even(c + offsets.of_byte[r]);
        const int expected = static_cast<int>(std::clamp(rounded, 0.0, 255.0));
        ASSERT_EQ(std::clamp(c + whole.of_byte[r], 0, 255), expected)
            << "amount " << a << ", byte " << r << ", c " << c;
      }
    }
  }
}

// What the portable routine itself may touch: the work buffer only, never the last
// pixel of an odd count in the two-pixel codes.
TEST(PaletteRoutine, TouchesOnlyTheWorkBuffer) {
  for (int number = 1; number <= 400; ++number) {
    const Case c = make_case(number);
    const auto before = run(Case{c.width, c.height, 1000, 0, 0}, effects::portable_palette_kernels, number);
    const auto after = run(c, effects::portable_palette_kernels, number);
    const std::size_t buffer = std::size_t{4} * c.width * c.height;
    const std::size_t work_first = guard_bytes + buffer;
    const bool two_pixel = (c.op >= 0 && c.op <= 9) || c.op == 11;
    const std::size_t work_end = work_first + (two_pixel ? buffer / 8 * 8 : buffer);
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i < work_first || i >= work_end) {
        ASSERT_EQ(after[i], before[i]) << describe(number, c) << ": byte " << i << " outside the work buffer's reach";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastPalette, testing::Values("mmx", "sse2", "avx2"), kernel_set_param_name);

}  // namespace
}  // namespace effects_test
