// The rotation kernel table. Built without SIMD flags: it only compares and copies
// pointers, and picks a SIMD set only when cpu_features() says it can run.
#include "effects/portable/kernel_table.h"
#include "effects/portable/kernels_x86.h"
#include "effects/portable/rotation_kernels.h"

namespace effects {

namespace {

const SupportedKernels<RotationKernels>& supported() {
  static const SupportedKernels<RotationKernels> detected(portable_rotation_kernels, EFFECTS_SSE2_SET(rotation),
                                                      EFFECTS_AVX2_SET(rotation));
  return detected;
}

}  // namespace

const RotationKernels& rotation_kernels() { return supported().fastest(); }

std::span<const RotationKernels> supported_rotation_kernels() { return supported().all(); }

const RotationKernels* find_rotation_kernels(std::string_view name) { return supported().find(name); }

}  // namespace effects
