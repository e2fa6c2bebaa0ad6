// Palette routine speed: every code at 512 x 512, with each kernel set the processor can
// run for the two-pixel codes (the others have one pass), against a memcpy of the same
// buffer in the same run. The routine works in place, so each figure is the steady state
// of repeated calls on one random picture. The table gives nanoseconds per pixel and the
// ratio to memcpy (the goal for the byte-wise codes: at most 3x).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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

bool has_fast_paths(PaletteCode code) { return code != PaletteCode::Noise; }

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
  effects::palette_routine(s.params, 0x40000000, kernels);
}

void register_benchmarks() {
  for (int number = 0; number < code_count; ++number) {
    const auto code = static_cast<PaletteCode>(number);
    for (const effects::PaletteKernels* kernels : effects::kernel_table<effects::PaletteKernels>().runnable()) {
      if (kernels->set != effects::InstructionSet::portable && !has_fast_paths(code)) continue;
      benchmark::RegisterBenchmark(name_of(code, *kernels).c_str(), [code, kernels](benchmark::State& state) {
        for (auto _ : state) {
          run_code(store(), code, *kernels);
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
  print_kernels_in_use<effects::PaletteKernels>("palette");
}

SummaryRows summary_rows(const Timings& ms) {
  SummaryRows rows;
  for (int number = 0; number < code_count; ++number) {
    const auto code = static_cast<PaletteCode>(number);
    SummaryRow row{"palette " + std::to_string(number) + " " + name_of(code), "memcpy", {}, std::nullopt};
    if (has_fast_paths(code)) {
      row.byte_exact = fast_kernels_match<effects::PaletteKernels>(
          store(), [code](BenchStore& s, const effects::PaletteKernels& kernels) { run_code(s, code, kernels); });
    }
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
