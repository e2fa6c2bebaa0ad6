#pragma once
// The table of one routine family's kernel sets, filled once and never empty.
//
// The table starts at the portable set; the sets this build holds are added after it,
// slowest first, and the table keeps those the processor can run (cpu_features.h).
// Callers take the fastest set up to a given instruction set: the engine the fastest of
// all, tests and benchmarks each in turn. Kernels is a struct with a member
// `InstructionSet set`.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "effects/portable/simd/cpu_features.h"

// Entry points of SIMD kernels may be reached from callbacks whose stack is only 4-byte
// aligned on 32-bit Windows; SIMD code there must realign it. Every kernel a table hands
// out is marked EFFECTS_SIMD_ENTRY.
#if defined(__i386__)
#define EFFECTS_SIMD_ENTRY __attribute__((force_align_arg_pointer))
#else
#define EFFECTS_SIMD_ENTRY
#endif

namespace effects {

template <class Kernels>
class KernelTable {
 public:
  explicit KernelTable(const Kernels& portable) : sets_{&portable}, count_(1) {}

  void add(const Kernels& kernels) {
    if (can_run(kernels.set) && count_ < sets_.size()) sets_[count_++] = &kernels;
  }

  // The fastest runnable set whose instruction set is not beyond `up_to`.
  const Kernels& fastest(InstructionSet up_to = fastest_instruction_set) const {
    const Kernels* chosen = sets_[0];
    for (std::size_t i = 0; i < count_; ++i) {
      if (sets_[i]->set <= up_to) chosen = sets_[i];
    }
    return *chosen;
  }

  // Every set this processor can run, the portable one first.
  std::span<const Kernels* const> runnable() const { return std::span(sets_).first(count_); }

  // A runnable set by name, or nullptr.
  const Kernels* find(std::string_view name) const {
    for (const Kernels* kernels : runnable()) {
      if (name == instruction_set_name(kernels->set)) return kernels;
    }
    return nullptr;
  }

 private:
  // Room for the portable set and the x86 ones: MMX (the palette only), SSE2 and AVX2.
  std::array<const Kernels*, 4> sets_{};
  std::size_t count_ = 0;
};

// A family's table by its Kernels type, filled on first use: kernel_table<PaletteKernels>()
// and so on. Every family's table is filled in kernel_tables.cpp.
template <class Kernels>
const KernelTable<Kernels>& kernel_table();

}  // namespace effects
