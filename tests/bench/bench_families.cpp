#include <array>

#include "tests/bench/bench_family.h"

namespace effects_bench {

// Each defined in its own *_bench.cpp.
extern const BenchFamily rotation_bench;
extern const BenchFamily palette_bench;

namespace {

const std::array families{
    &rotation_bench,
    &palette_bench,
};

}  // namespace

std::span<const BenchFamily* const> bench_families() { return families; }

}  // namespace effects_bench
