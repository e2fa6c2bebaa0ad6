#pragma once
// One routine family's part of effects_bench: it registers its benchmarks with Google
// Benchmark and, after the runs, prints its own table from the recorded times. Each
// family lives in its own *_bench.cpp and is listed once in bench_families.cpp.
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects_bench {

// Real time per iteration in milliseconds, by benchmark name: the median of the
// repetitions, or the only run. Benchmarks left out by --benchmark_filter are missing.
using Timings = std::map<std::string, double>;

// One line of the summary printed after every family's table: a routine, what it is
// measured against, its time as a multiple of that yardstick's for each kernel set it was
// timed with, and whether its fast kernels gave the portable bytes on the benchmark's
// picture (empty where it has no fast kernels on this processor).
struct SummaryRow {
  std::string routine;
  std::string yardstick;
  std::map<effects::InstructionSet, double> ratios;
  std::optional<bool> byte_exact;
};

using SummaryRows = std::vector<SummaryRow>;

struct BenchFamily {
  void (*register_benchmarks)();
  void (*print_table)(const Timings& milliseconds);
  SummaryRows (*summary_rows)(const Timings& milliseconds);  // from the same recorded times
};

std::span<const BenchFamily* const> bench_families();

// "name/side", the benchmark names' pattern.
inline std::string sized(std::string name, int side) {
  name += '/';
  name += std::to_string(side);
  return name;
}

// The ratio of benchmark `name` to benchmark `yardstick` under `set`, where both were run.
inline void add_ratio(SummaryRow& row, const Timings& ms, effects::InstructionSet set, const std::string& name,
                      const std::string& yardstick) {
  if (ms.count(name) && ms.count(yardstick)) row.ratios[set] = ms.at(name) / ms.at(yardstick);
}

// "yes", "NO", or "-" where there were no fast kernels to check.
inline const char* exactness(const std::optional<bool>& byte_exact) {
  if (!byte_exact) return "-";
  return *byte_exact ? "yes" : "NO";
}

// Prints the summary of every family's rows, the last table of the run.
void print_summary(const Timings& ms);

// The last line of a family's table: the kernel set the engine takes on this processor.
template <class Kernels>
void print_kernels_in_use(const char* family) {
  std::printf("%s kernels in use: %s\n", family,
              effects::instruction_set_name(effects::kernel_table<Kernels>().fastest().set));
}

}  // namespace effects_bench
