#include "effects/portable/cpu_features.h"

namespace effects {

namespace {

CpuFeatures detect() {
  CpuFeatures features;
#if defined(__i386__) || defined(__x86_64__)
  __builtin_cpu_init();
  features.sse2 = __builtin_cpu_supports("sse2");
  // GCC reports AVX2 only when XGETBV shows that the system saves the YMM state.
  features.avx2 = __builtin_cpu_supports("avx2");
#endif
  return features;
}

}  // namespace

const CpuFeatures& cpu_features() {
  static const CpuFeatures detected = detect();
  return detected;
}

}  // namespace effects
