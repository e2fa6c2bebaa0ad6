// effects_fuzz: the first byte picks a family, the family reads the rest.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_family.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const auto families = effects_fuzz::fuzz_families();
  const auto family = data.ConsumeIntegralInRange<std::size_t>(0, families.size() - 1);
  families[family](data);
  return 0;
}
