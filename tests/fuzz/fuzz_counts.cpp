/*
 * Tallies comparisons in one static table indexed by family, op code and kernel set.
 * count_for_family picks the row that later count_comparison calls add to, so it has to run before
 * them; until it does, they land in row 0. print_comparison_counts names each row by its position
 * in fuzz_families(), so the index given to count_for_family must be that same position.
 */
#include "tests/fuzz/fuzz_counts.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// Room for every family and for op codes from -1 to kHighestCode; a fixed table with no
// destructor, so the exit handler may read it whatever runs before it.
constexpr std::size_t kMaxFamilies = 16;
constexpr std::int32_t kHighestCode = 31;
// The enumerator's value is the index, so avx2 must stay the highest-numbered set.
constexpr std::size_t kSets = static_cast<std::size_t>(effects::InstructionSet::avx2) + 1;

using CodeCounts = std::array<std::array<std::uint64_t, kSets>, kHighestCode + 2>;
std::array<CodeCounts, kMaxFamilies> counts{};
std::size_t current_family = 0;

}  // namespace

void count_for_family(std::size_t family) {
  if (family >= kMaxFamilies) {
    std::fprintf(stderr, "effects_fuzz: family %zu is beyond the count table's %zu\n", family, kMaxFamilies);
    std::abort();
  }
  current_family = family;
}

void count_comparison(std::int32_t code, effects::InstructionSet set) {
  if (code < -1 || code > kHighestCode) {
    std::fprintf(stderr, "effects_fuzz: op code %d is beyond the count table's -1 to %d\n", code, kHighestCode);
    std::abort();
  }
  // The shift by one makes room for code -1: it lands in slot 0, and code 31 in slot 32, the last
  // of 33.
  ++counts[current_family][code + 1][static_cast<std::size_t>(set)];
}

void print_comparison_counts() {
  const auto families = fuzz_families();
  for (std::size_t family = 0; family < families.size(); ++family) {
    for (std::int32_t code = -1; code <= kHighestCode; ++code) {
      for (std::size_t set = 0; set < kSets; ++set) {
        const std::uint64_t count = counts[family][code + 1][set];
        if (count == 0) continue;
        std::fprintf(stderr, "effects_fuzz: %s code %d %s compared %" PRIu64 " times\n", families[family]->name, code,
                     effects::instruction_set_name(static_cast<effects::InstructionSet>(set)), count);
      }
    }
  }
}

}  // namespace effects_fuzz
