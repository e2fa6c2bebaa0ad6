// effects_bench: every routine family's benchmarks in one run, each family's table
// printed after Google Benchmark's own report, and one summary of them all last.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/bench/bench_family.h"

namespace {

// Keeps the real time per iteration of every benchmark, by the name it was registered
// with, while the console shows them:
// the median of the repetitions where there are several, the only run otherwise.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if ((median || single) && !run.error_occurred) {
        milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  effects_bench::Timings milliseconds;
};

}  // namespace

// The machines are shared: by default every figure is the median of five repetitions.
// Flags given on the command line come later and win.
int main(int argc, char** argv) {
  std::vector<char*> arguments{argv[0], const_cast<char*>("--benchmark_repetitions=5"),
                               const_cast<char*>("--benchmark_report_aggregates_only=true")};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  for (const auto* family : effects_bench::bench_families()) family->register_benchmarks();
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto* family : effects_bench::bench_families()) family->print_table(reporter.milliseconds);
  effects_bench::print_summary(reporter.milliseconds);
  return 0;
}
