// The rotation kernel table. Built without SIMD flags: it only compares and copies
// pointers, and picks a SIMD set only when cpu_features() says it can run.
#include <array>
#include <cstddef>

#include "effects/portable/cpu_features.h"
#include "effects/portable/rotation_kernels.h"
#include "effects/portable/rotation_kernels_x86.h"

namespace effects {

namespace {

struct SupportedKernels {
  std::array<RotationKernels, 3> sets{};
  std::size_t count = 0;

  void add(const RotationKernels& kernels) { sets[count++] = kernels; }
};

// Slowest first, so the last entry is the one to use.
SupportedKernels supported_kernels() {
  SupportedKernels supported;
  supported.add(portable_rotation_kernels);
  [[maybe_unused]] const CpuFeatures& cpu = cpu_features();
#if VORTELO_EFFECTS_SSE2
  if (cpu.sse2) supported.add(sse2_rotation_kernels);
#endif
#if VORTELO_EFFECTS_AVX2
  if (cpu.avx2) supported.add(avx2_rotation_kernels);
#endif
  return supported;
}

const SupportedKernels& supported() {
  static const SupportedKernels detected = supported_kernels();
  return detected;
}

}  // namespace

const RotationKernels& rotation_kernels() {
  const SupportedKernels& all = supported();
  return all.sets[all.count - 1];
}

std::span<const RotationKernels> supported_rotation_kernels() {
  const SupportedKernels& all = supported();
  return std::span(all.sets).first(all.count);
}

const RotationKernels* find_rotation_kernels(std::string_view name) {
  for (const RotationKernels& kernels : supported_rotation_kernels()) {
    if (name == kernels.name) return &kernels;
  }
  return nullptr;
}

}  // namespace effects
