// Palette routine speed: every code at 512 x 512, with each kernel set the processor can
// run for the two-pixel codes (the others have one pass), against a memcpy of the same
// buffer in the same run. The routine works in place, so each figure is the steady state
// of repeated calls on one random picture. The table gives nanoseconds per pixel and the
// ratio to memcpy (the goal for the byte-wise codes: at most 3x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "effects/portable/routines/palette/palette.h"
#include "tests/bench/bench_family.h"
#include "tests/bench/bench_store.h"

namespace effects_bench {

namespace {

const char* const code_names[] = {
    "RedUp",     "RedDown",     "GreenUp",      "GreenDown",    "BlueUp",       "BlueDown",      "Brighten",
    "Darken",    "AddWrap",     "SubtractWrap", "Noise",        "Invert",       "Greyscale",     "DarkToBlack",
    "LightToWhite", "BlackToWhite", "WhiteToBlack", "NonWhiteToBlack", "NonBlackToWhite", "TwoTone",
};
constexpr int code_count = 20;

bool has_fast_paths(int code) { return code <= 9 || code == 11; }

BenchStore& store() {
  static BenchStore shared;
  return shared;
}

std::string name_of(int code, const effects::PaletteKernels& kernels) {
  return sized(std::string("palette_") + code_names[code] + "/" + effects::instruction_set_name(kernels.set),
               bench_side);
}

void register_benchmarks() {
  for (int code = 0; code < code_count; ++code) {
    for (const effects::PaletteKernels* kernels : effects::kernel_table<effects::PaletteKernels>().runnable()) {
      if (kernels->set != effects::InstructionSet::portable && !has_fast_paths(code)) continue;
      benchmark::RegisterBenchmark(name_of(code, *kernels).c_str(), [code, kernels](benchmark::State& state) {
        BenchStore& s = store();
        s.params.EffectOp = code;
        s.params.EffectAmount = 7;
        for (auto _ : state) {
          effects::palette_routine(s.params, 0x40000000, *kernels);
          benchmark::ClobberMemory();
        }
      })->MinTime(0.1);  // sixty figures: short runs keep the whole benchmark to a minute or two
    }
  }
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
  for (int code = 0; code < code_count; ++code) {
    std::printf("  %2d %-16s", code, code_names[code]);
    for (const effects::PaletteKernels* kernels : effects::kernel_table<effects::PaletteKernels>().runnable()) {
      const std::string name = name_of(code, *kernels);
      if (!ms.count(name)) continue;
      const double time = ns_per_pixel(ms.at(name));
      std::printf("  %-8s %7.3f (%5.2fx)", effects::instruction_set_name(kernels->set), time, time / copy);
    }
    std::printf("\n");
  }
  print_kernels_in_use<effects::PaletteKernels>("palette");
}

}  // namespace

extern const BenchFamily palette_bench{register_benchmarks, print_table};

}  // namespace effects_bench
