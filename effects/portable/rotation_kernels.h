#pragma once
// The rotation passes and the table that picks them.
//
// Every kernel set is a faster way to the bytes of the portable one. The table starts
// at the portable passes; on first use the sets the processor supports (see
// cpu_features.h) join them, and callers take the fastest (kernel_table.h).
#include <span>
#include <string_view>

#include "effects/portable/cpu_features.h"
#include "effects/portable/rotation_setup.h"

namespace effects {

using RotationPass = void (*)(const RotationSetup&);

struct RotationKernels {
  InstructionSet set;
  RotationPass RotateNearest;
  RotationPass RotateSmooth;
};

// Portable passes, the reference. The span versions compute columns x_first..x_last of
// row y and serve the fast passes for the columns their vectors do not cover.
void RotateNearest_portable(const RotationSetup& setup);
void RotateSmooth_portable(const RotationSetup& setup);
void RotateNearest_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);
void RotateSmooth_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);

inline constexpr RotationKernels portable_rotation_kernels{InstructionSet::portable, RotateNearest_portable,
                                                           RotateSmooth_portable};

// The fastest supported set not beyond `up_to`.
const RotationKernels& rotation_kernels(InstructionSet up_to = fastest_instruction_set);

// Every set this processor can run, the portable one first.
std::span<const RotationKernels* const> supported_rotation_kernels();

// A supported set by name, or nullptr.
const RotationKernels* find_rotation_kernels(std::string_view name);

}  // namespace effects
