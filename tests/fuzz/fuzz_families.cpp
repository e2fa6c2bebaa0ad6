#include <array>

#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

// Each defined in its own fuzz_*.cpp.
void fuzz_bmp(FuzzedDataProvider& data);
void fuzz_command_line(FuzzedDataProvider& data);
void fuzz_rotation(FuzzedDataProvider& data);
void fuzz_palette(FuzzedDataProvider& data);
void fuzz_pixel_effects(FuzzedDataProvider& data);
void fuzz_colour_key(FuzzedDataProvider& data);
void fuzz_magnify(FuzzedDataProvider& data);
void fuzz_picture_extent(FuzzedDataProvider& data);
void fuzz_property_store(FuzzedDataProvider& data);

namespace {

constexpr std::array<FuzzFamily, 9> families{
    fuzz_bmp,
    fuzz_command_line,
    fuzz_rotation,
    fuzz_palette,
    fuzz_pixel_effects,
    fuzz_colour_key,
    fuzz_magnify,
    fuzz_picture_extent,
    fuzz_property_store,
};

}  // namespace

std::span<const FuzzFamily> fuzz_families() { return families; }

}  // namespace effects_fuzz
