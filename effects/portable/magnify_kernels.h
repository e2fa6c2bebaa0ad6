#pragma once
// The magnify passes and the table that picks them.
//
// Every kernel set is a faster way to the bytes of the portable one. The table starts
// at the portable passes; on first use the sets the processor supports (see
// cpu_features.h) join them, and callers take the fastest (kernel_table.h).
#include <span>
#include <string_view>

#include "effects/portable/cpu_features.h"
#include "effects/portable/magnify_setup.h"

namespace effects {

using MagnifyPass = void (*)(const MagnifySetup&);

struct MagnifyKernels {
  InstructionSet set;
  MagnifyPass MagnifyNearest;
  MagnifyPass MagnifySmooth;
};

// Portable passes, the reference. The span versions compute columns x_first..x_last of
// row y and serve the fast passes for the columns their vectors do not cover.
void MagnifyNearest_portable(const MagnifySetup& setup);
void MagnifySmooth_portable(const MagnifySetup& setup);
void MagnifyNearest_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);
void MagnifySmooth_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);

inline constexpr MagnifyKernels portable_magnify_kernels{InstructionSet::portable, MagnifyNearest_portable,
                                                         MagnifySmooth_portable};

// The fastest supported set not beyond `up_to`.
const MagnifyKernels& magnify_kernels(InstructionSet up_to = fastest_instruction_set);

// Every set this processor can run, the portable one first.
std::span<const MagnifyKernels* const> supported_magnify_kernels();

// A supported set by name, or nullptr.
const MagnifyKernels* find_magnify_kernels(std::string_view name);

}  // namespace effects
