/*
 * Asks the processor once for its features and answers later queries from the stored result.
 * can_run maps a set to its flag, and the runnable list is filtered through can_run on first use,
 * so the two agree.
 */
#include "effects/portable/simd/cpu_features.h"

#include <array>
#include <cstddef>

namespace effects {

namespace {

CpuFeatures detect() {
  CpuFeatures features;
#if defined(__i386__) || defined(__x86_64__)
  // Required if detection runs before static constructors; repeating it is harmless.
  __builtin_cpu_init();
  features.mmx = __builtin_cpu_supports("mmx");
  features.sse2 = __builtin_cpu_supports("sse2");
  // GCC reports AVX2 only when XGETBV shows that the system saves the YMM state.
  features.avx2 = __builtin_cpu_supports("avx2");
#endif
  return features;
}

// The runnable list inherits this order, so keep it slowest first.
constexpr std::array all_sets{InstructionSet::portable, InstructionSet::mmx, InstructionSet::sse2, InstructionSet::avx2};

// Entries from `count` on are zero, which reads as portable, so readers must stop at `count`.
struct RunnableSets {
  std::array<InstructionSet, all_sets.size()> sets{};
  std::size_t count = 0;
};

}  // namespace

const CpuFeatures& cpu_features() {
  static const CpuFeatures detected = detect();
  return detected;
}

const char* instruction_set_name(InstructionSet set) {
  switch (set) {
    case InstructionSet::portable: return "portable";
    case InstructionSet::mmx: return "mmx";
    case InstructionSet::sse2: return "sse2";
    case InstructionSet::avx2: return "avx2";
  }
  return "unknown";
}

bool can_run(InstructionSet set) {
  const CpuFeatures& cpu = cpu_features();
  switch (set) {
    case InstructionSet::portable: return true;
    case InstructionSet::mmx: return cpu.mmx;
    case InstructionSet::sse2: return cpu.sse2;
    case InstructionSet::avx2: return cpu.avx2;
  }
  return false;
}

std::span<const InstructionSet> runnable_instruction_sets() {
  static const RunnableSets runnable = [] {
    RunnableSets found;
    for (const InstructionSet set : all_sets) {
      if (can_run(set)) found.sets[found.count++] = set;
    }
    return found;
  }();
  // The span views the static array, so it stays valid after return.
  return std::span(runnable.sets).first(runnable.count);
}

}  // namespace effects
