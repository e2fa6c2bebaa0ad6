#pragma once
// How many times this process held each fast path to the portable bytes on a picture of
// at least one pixel, by family, op code and kernel set. Printed at exit, one line a count that is not zero:
//   effects_fuzz: colour_key code 7 avx2 compared 123456 times
// so a campaign of many processes (tools/fuzz_paths.sh) can add them up. libFuzzer runs
// one input at a time in a process, so plain counters do.
#include <cstddef>
#include <cstdint>

#include "effects/portable/simd/cpu_features.h"

namespace effects_fuzz {

// The family whose comparisons follow; the dispatcher names it before each input.
void count_for_family(std::size_t family);

// One comparison of `set`'s bytes with the portable ones, for op code `code`.
void count_comparison(std::int32_t code, effects::InstructionSet set);

// Prints the counts to stderr, where libFuzzer writes its own lines.
void print_comparison_counts();

}  // namespace effects_fuzz
