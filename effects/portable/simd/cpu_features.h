#pragma once
// What the processor can run, detected once. cpu_features.cpp is built without SIMD
// flags, so detection itself runs anywhere.
#include <span>

namespace effects {

struct CpuFeatures {
  bool mmx = false;
  bool sse2 = false;
  bool avx2 = false;  // only when the system also saves the 256-bit registers
};

const CpuFeatures& cpu_features();

// The instruction sets a routine family may have kernels for, slowest first.
enum class InstructionSet { portable, mmx, sse2, avx2 };

inline constexpr InstructionSet fastest_instruction_set = InstructionSet::avx2;

const char* instruction_set_name(InstructionSet set);

// Whether this processor and system can run code of `set`; portable always.
bool can_run(InstructionSet set);

// Every set can_run accepts, slowest first: tests and benchmarks run each.
std::span<const InstructionSet> runnable_instruction_sets();

}  // namespace effects
