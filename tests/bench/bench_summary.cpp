// The table that closes effects_bench: every family's routines in one place, each with its
// yardstick, its ratio to it for every kernel set and whether the fast kernels are exact.
#include <cstdio>

#include "tests/bench/bench_family.h"

namespace effects_bench {

namespace {

constexpr effects::InstructionSet columns[] = {effects::InstructionSet::portable, effects::InstructionSet::mmx,
                                               effects::InstructionSet::sse2, effects::InstructionSet::avx2};

}  // namespace

void print_summary(const Timings& ms) {
  std::printf("\nSummary: time per call as a multiple of the yardstick's, by kernel set (blank: none timed);\n"
              "byte-exact: the fast kernels gave the portable bytes (-: no fast kernels here)\n");
  std::printf("  %-26s %-18s", "routine", "yardstick");
  for (const auto set : columns) std::printf(" %8s", effects::instruction_set_name(set));
  std::printf("  byte-exact\n");
  for (const auto* family : bench_families()) {
    for (const SummaryRow& row : family->summary_rows(ms)) {
      std::printf("  %-26s %-18s", row.routine.c_str(), row.yardstick.c_str());
      for (const auto set : columns) {
        if (row.ratios.count(set)) {
          std::printf(" %7.2fx", row.ratios.at(set));
        } else {
          std::printf(" %8s", "");
        }
      }
      std::printf("  %s\n", exactness(row.byte_exact));
    }
  }
}

}  // namespace effects_bench
