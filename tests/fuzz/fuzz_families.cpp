/*
 * Gathers the families into one fixed array; a family's position is also its row when the counts
 * are printed, so the list may not outgrow kMaxFamilies.
 */
#include <array>

#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

// Each defined in its own fuzz_*.cpp.
extern const FuzzFamily bmp_family;
extern const FuzzFamily command_line_family;
extern const FuzzFamily rotation_family;
extern const FuzzFamily palette_family;
extern const FuzzFamily pixel_effects_family;
extern const FuzzFamily colour_key_family;
extern const FuzzFamily magnify_family;
extern const FuzzFamily picture_extent_family;
extern const FuzzFamily property_store_family;

namespace {

// Holds addresses only, so it is a compile-time constant whatever order the families are
// initialised in.
constexpr std::array families{
    &bmp_family,
    &command_line_family,
    &rotation_family,
    &palette_family,
    &pixel_effects_family,
    &colour_key_family,
    &magnify_family,
    &picture_extent_family,
    &property_store_family,
};

}  // namespace

std::span<const FuzzFamily* const> fuzz_families() { return families; }

}  // namespace effects_fuzz
