#pragma once
// The sets of kernels a routine family can run on this processor, slowest first and
// never empty: the portable set always, then each SIMD set that cpu_features() allows.
// Kernels is a struct of function pointers with a `name`.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "effects/portable/cpu_features.h"

namespace effects {

template <class Kernels>
class SupportedKernels {
 public:
  // `sse2` and `avx2` are null when the build has no such set.
  SupportedKernels(const Kernels& portable, const Kernels* sse2, const Kernels* avx2) {
    add(&portable, true);
    add(sse2, cpu_features().sse2);
    add(avx2, cpu_features().avx2);
  }

  const Kernels& fastest() const { return sets_[count_ - 1]; }

  std::span<const Kernels> all() const { return std::span(sets_).first(count_); }

  const Kernels* find(std::string_view name) const {
    for (const Kernels& kernels : all()) {
      if (name == kernels.name) return &kernels;
    }
    return nullptr;
  }

 private:
  void add(const Kernels* kernels, bool runs) {
    if (kernels && runs) sets_[count_++] = *kernels;
  }

  std::array<Kernels, 3> sets_{};
  std::size_t count_ = 0;
};

}  // namespace effects
