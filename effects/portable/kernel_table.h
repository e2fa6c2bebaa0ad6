#pragma once
// The table of one routine family's kernel sets, filled once and never empty.
//
// The table starts at the portable set; the sets this build holds are added after it,
// slowest first, and the table keeps those the processor can run (cpu_features.h).
// Callers take the fastest set up to a given instruction set: the engine the fastest of
// all, tests and benchmarks each in turn. Kernels is a struct with a member
// `InstructionSet set`. Every family's table is filled in kernel_tables.cpp.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "effects/portable/cpu_features.h"

namespace effects {

template <class Kernels, std::size_t Capacity>
class KernelTable {
 public:
  explicit KernelTable(const Kernels& portable) : sets_{&portable}, count_(1) {}

  void add(const Kernels& kernels) {
    if (can_run(kernels.set) && count_ < Capacity) sets_[count_++] = &kernels;
  }

  // The fastest runnable set whose instruction set is not beyond `up_to`.
  const Kernels& fastest(InstructionSet up_to) const {
    const Kernels* chosen = sets_[0];
    for (std::size_t i = 0; i < count_; ++i) {
      if (sets_[i]->set <= up_to) chosen = sets_[i];
    }
    return *chosen;
  }

  std::span<const Kernels* const> runnable() const { return std::span(sets_).first(count_); }

  const Kernels* find(std::string_view name) const {
    for (const Kernels* kernels : runnable()) {
      if (name == instruction_set_name(kernels->set)) return kernels;
    }
    return nullptr;
  }

 private:
  std::array<const Kernels*, Capacity> sets_{};
  std::size_t count_ = 0;
};

}  // namespace effects
