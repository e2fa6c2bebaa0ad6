#include <array>

#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

// Each defined in its own fuzz_*.cpp.
void fuzz_bmp(FuzzedDataProvider& data);
void fuzz_command_line(FuzzedDataProvider& data);
void fuzz_rotation(FuzzedDataProvider& data);
void fuzz_palette(FuzzedDataProvider& data);

namespace {

constexpr std::array<FuzzFamily, 4> families{
    fuzz_bmp,
    fuzz_command_line,
    fuzz_rotation,
    fuzz_palette,
};

}  // namespace

std::span<const FuzzFamily> fuzz_families() { return families; }

}  // namespace effects_fuzz
