// The magnify kernel table. Built without SIMD flags: it only compares and copies
// pointers, and picks a SIMD set only when cpu_features() says it can run.
#include "effects/portable/kernel_table.h"
#include "effects/portable/kernels_x86.h"
#include "effects/portable/magnify_kernels.h"

namespace effects {

namespace {

const SupportedKernels<MagnifyKernels>& supported() {
  static const SupportedKernels<MagnifyKernels> detected(portable_magnify_kernels, EFFECTS_SSE2_SET(magnify),
                                                      EFFECTS_AVX2_SET(magnify));
  return detected;
}

}  // namespace

const MagnifyKernels& magnify_kernels() { return supported().fastest(); }

std::span<const MagnifyKernels> supported_magnify_kernels() { return supported().all(); }

const MagnifyKernels* find_magnify_kernels(std::string_view name) { return supported().find(name); }

}  // namespace effects
