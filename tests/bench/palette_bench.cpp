// Palette routine speed: every code at 512 x 512, with each kernel set the processor can
// run, against a memcpy of the same buffer in the same run. The routine works in place, so
// each figure is the steady state of repeated calls on one random picture. The table gives
// nanoseconds per pixel and the ratio to memcpy (the goal for the byte-wise codes: at most
// 3x). Noise's generator is also timed alone: each step waits for the one before, so the
// portable pass cannot beat three steps a pixel, nor a fast pass the steps its generator
// takes from the seed 0x40000000 to its loop.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "effects/portable/routines/palette/palette_noise_loops.h"

#include "effects/portable/engine/member_catalogue.h"
#include "effects/portable/engine/member_codes.h"
#include "effects/portable/routines/palette/palette.h"
#include "tests/bench/bench_family.h"
#include "tests/bench/bench_store.h"

namespace effects_bench {

namespace {

using effects::PaletteCode;

constexpr int code_count = static_cast<int>(effects::last_code<PaletteCode>) + 1;

static_assert(effects::members::palette_codes.size() == code_count, "one name a code");

std::string name_of(PaletteCode code) {
  return std::string(effects::members::palette_codes[static_cast<std::size_t>(code)].name);
}

constexpr std::uint32_t noise_seed = 0x40000000;  // ASM_PalEffects's
constexpr std::size_t noise_steps = std::size_t{3} * bench_side * bench_side;

const std::string generator_name = sized("palette_noise_generator", bench_side);

// The generator's steps from `noise_seed` until it reaches its loop.
std::size_t steps_to_loop() {
  std::uint32_t seed = noise_seed;
  std::size_t steps = 0;
  for (; !effects::noise_loop_place(seed); ++steps) seed = effects::next_noise_seed(seed);
  return steps;
}

BenchStore& store() {
  static BenchStore shared;
  return shared;
}

std::string name_of(PaletteCode code, const effects::PaletteKernels& kernels) {
  return sized(std::string("palette_") + name_of(code) + "/" + effects::instruction_set_name(kernels.set),
               bench_side);
}

void run_code(BenchStore& s, PaletteCode code, const effects::PaletteKernels& kernels) {
  s.params.EffectOp = static_cast<std::int32_t>(code);
  s.params.EffectAmount = 7;
  effects::palette_routine(s.params, noise_seed, kernels);
}

void register_benchmarks() {
  for (int number = 0; number < code_count; ++number) {
    const auto code = static_cast<PaletteCode>(number);
    for (const effects::PaletteKernels* kernels : effects::kernel_table<effects::PaletteKernels>().runnable()) {
      benchmark::RegisterBenchmark(name_of(code, *kernels).c_str(), [code, kernels](benchmark::State& state) {
        for (auto _ : state) {
          run_code(store(), code, *kernels);
          benchmark::ClobberMemory();
        }
      })->MinTime(0.1);  // sixty figures: short runs keep the whole benchmark to a minute or two
    }
  }
  benchmark::RegisterBenchmark(generator_name.c_str(), [](benchmark::State& state) {
    for (auto _ : state) {
      std::uint32_t seed = noise_seed;
      for (std::size_t step = 0; step < noise_steps; ++step) seed = effects::next_noise_seed(seed);
      benchmark::DoNotOptimize(seed);
    }
  })->MinTime(0.1);
  benchmark::RegisterBenchmark(sized("palette_memcpy", bench_side).c_str(), [](benchmark::State& state) {
    BenchStore& s = store();
    for (auto _ : state) {
      std::memcpy(s.buffer(3), s.buffer(2), BenchStore::buffer_bytes());
      benchmark::ClobberMemory();
    }
  })->MinTime(0.1);
}

void print_table(const Timings& ms) {
  const std::string copy_name = sized("palette_memcpy", bench_side);
  if (!ms.count(copy_name)) return;
  const double copy = ns_per_pixel(ms.at(copy_name));
  std::printf("\nPalette routine at %d x %d, ns per pixel (ratio to memcpy, %.3f ns per pixel)\n", bench_side,
              bench_side, copy);
  for (int number = 0; number < code_count; ++number) {
    const auto code = static_cast<PaletteCode>(number);
    std::printf("  %2d %-16s", number, name_of(code).c_str());
    for (const effects::PaletteKernels* kernels : effects::kernel_table<effects::PaletteKernels>().runnable()) {
      const std::string name = name_of(code, *kernels);
      if (!ms.count(name)) continue;
      const double time = ns_per_pixel(ms.at(name));
      std::printf("  %-8s %7.3f (%5.2fx)", effects::instruction_set_name(kernels->set), time, time / copy);
    }
    std::printf("\n");
  }
  if (ms.count(generator_name)) {
    const double steps = ns_per_pixel(ms.at(generator_name));
    const std::size_t to_loop = steps_to_loop();
    const double to_loop_time = steps * static_cast<double>(to_loop) / noise_steps;
    std::printf("  Noise's generator alone, three steps a pixel: %.3f (%.2fx)\n", steps, steps / copy);
    std::printf("  its %zu steps from 0x%08X to its loop: %.3f (%.2fx)\n", to_loop, noise_seed, to_loop_time,
                to_loop_time / copy);
  }
  print_kernels_in_use<effects::PaletteKernels>("palette");
}

SummaryRows summary_rows(const Timings& ms) {
  SummaryRows rows;
  for (int number = 0; number < code_count; ++number) {
    const auto code = static_cast<PaletteCode>(number);
    SummaryRow row{"palette " + std::to_string(number) + " " + name_of(code), "memcpy", {}, std::nullopt};
    row.byte_exact = fast_kernels_match<effects::PaletteKernels>(
        store(), [code](BenchStore& s, const effects::PaletteKernels& kernels) { run_code(s, code, kernels); });
    for (const effects::PaletteKernels* kernels : effects::kernel_table<effects::PaletteKernels>().runnable()) {
      add_ratio(row, ms, kernels->set, name_of(code, *kernels), sized("palette_memcpy", bench_side));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

extern const BenchFamily palette_bench{register_benchmarks, print_table, summary_rows};

}  // namespace effects_bench
