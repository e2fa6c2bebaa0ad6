#pragma once
// One routine family's part of effects_bench: it registers its benchmarks with Google
// Benchmark and, after the runs, prints its own table from the recorded times. Each
// family lives in its own *_bench.cpp and is listed once in bench_families.cpp.
#include <cstdio>
#include <map>
#include <span>
#include <string>

#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects_bench {

// Real time per iteration in milliseconds, by benchmark name: the median of the
// repetitions, or the only run. Benchmarks left out by --benchmark_filter are missing.
using Timings = std::map<std::string, double>;

struct BenchFamily {
  void (*register_benchmarks)();
  void (*print_table)(const Timings& milliseconds);
};

std::span<const BenchFamily* const> bench_families();

// "name/side", the benchmark names' pattern.
inline std::string sized(std::string name, int side) {
  name += '/';
  name += std::to_string(side);
  return name;
}

// The last line of a family's table: the kernel set the engine takes on this processor.
template <class Kernels>
void print_kernels_in_use(const char* family) {
  std::printf("%s kernels in use: %s\n", family,
              effects::instruction_set_name(effects::kernel_table<Kernels>().fastest().set));
}

}  // namespace effects_bench
