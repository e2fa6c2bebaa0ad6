#pragma once
// The rotation passes and the table that picks them.
//
// Every kernel set is a faster way to the bytes of the portable one. The table starts
// at the portable passes; on first use the fastest set the processor supports (see
// cpu_features.h) replaces them, so it is never empty.
#include <span>
#include <string_view>

#include "effects/portable/rotation_setup.h"

namespace effects {

using RotationPass = void (*)(const RotationSetup&);

struct RotationKernels {
  const char* name;
  RotationPass RotateNearest;
  RotationPass RotateSmooth;
};

// Portable passes, the reference. The span versions compute columns x_first..x_last of
// row y and serve the fast passes for the columns their vectors do not cover.
void RotateNearest_portable(const RotationSetup& setup);
void RotateSmooth_portable(const RotationSetup& setup);
void RotateNearest_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);
void RotateSmooth_span_portable(const RotationSetup& setup, int y, int x_first, int x_last);

inline constexpr RotationKernels portable_rotation_kernels{"portable", RotateNearest_portable, RotateSmooth_portable};

// The kernels in use: the fastest supported set, chosen on first use.
const RotationKernels& rotation_kernels();

// Every set this processor can run, the portable one first.
std::span<const RotationKernels> supported_rotation_kernels();

// A supported set by name, or nullptr.
const RotationKernels* find_rotation_kernels(std::string_view name);

}  // namespace effects
