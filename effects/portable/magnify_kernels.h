#pragma once
// The magnify passes and the table that picks them.
//
// Every kernel set is a faster way to the bytes of the portable one. The table starts
// at the portable passes; on first use the fastest set the processor supports (see
// cpu_features.h) replaces them, so it is never empty.
#include <span>
#include <string_view>

#include "effects/portable/magnify_setup.h"

namespace effects {

using MagnifyPass = void (*)(const MagnifySetup&);

struct MagnifyKernels {
  const char* name;
  MagnifyPass MagnifyNearest;
  MagnifyPass MagnifySmooth;
};

// Portable passes, the reference. The span versions compute columns x_first..x_last of
// row y and serve the fast passes for the columns their vectors do not cover.
void MagnifyNearest_portable(const MagnifySetup& setup);
void MagnifySmooth_portable(const MagnifySetup& setup);
void MagnifyNearest_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);
void MagnifySmooth_span_portable(const MagnifySetup& setup, int y, int x_first, int x_last);

inline constexpr MagnifyKernels portable_magnify_kernels{"portable", MagnifyNearest_portable, MagnifySmooth_portable};

// The kernels in use: the fastest supported set, chosen on first use.
const MagnifyKernels& magnify_kernels();

// Every set this processor can run, the portable one first.
std::span<const MagnifyKernels> supported_magnify_kernels();

// A supported set by name, or nullptr.
const MagnifyKernels* find_magnify_kernels(std::string_view name);

}  // namespace effects
