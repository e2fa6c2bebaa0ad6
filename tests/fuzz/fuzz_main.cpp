// effects_fuzz: the first byte picks a family, the family reads the rest; a focus
// (VORTELO_FUZZ_FOCUS, fuzz_focus.h) picks it instead. At exit the process prints how
// many times it compared each fast path with the portable one (fuzz_counts.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_family.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  effects_fuzz::run_focus();  // a focus that names nothing stops here, before any input
  std::atexit(effects_fuzz::print_comparison_counts);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const auto families = effects_fuzz::fuzz_families();
  const auto& focus = effects_fuzz::run_focus();
  const auto family = focus ? focus->family : data.ConsumeIntegralInRange<std::size_t>(0, families.size() - 1);
  effects_fuzz::count_for_family(family);
  families[family]->run(data);
  return 0;
}
