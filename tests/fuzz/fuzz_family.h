#pragma once
// One routine family's part of effects_fuzz (libFuzzer, with AddressSanitizer and
// UndefinedBehaviorSanitizer). A family reads everything it calls with from the
// provider: picture sizes (0 and 1 among them), op codes, amounts, colours, centres and
// the routines' own arguments. It calls its routines over every kernel set and holds
// each to the portable bytes, and its members through an engine bound to an in-memory
// box. Each family lives in its own fuzz_*.cpp and is listed once in fuzz_families.cpp.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "effects/portable/bmp_file.h"

namespace effects_fuzz {

using FuzzFamily = void (*)(FuzzedDataProvider& data);

std::span<const FuzzFamily> fuzz_families();

// A side from 0 to 40, small ones most often.
inline int fuzz_side(FuzzedDataProvider& data) {
  return data.ConsumeBool() ? data.ConsumeIntegralInRange(0, 3) : data.ConsumeIntegralInRange(0, 40);
}

// W x H pixels from the provider (zeros once it runs dry).
inline effects::Picture fuzz_picture(FuzzedDataProvider& data, int width, int height) {
  effects::Picture picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  const auto bytes = data.ConsumeBytes<std::uint8_t>(picture.pixels.size());
  std::copy(bytes.begin(), bytes.end(), picture.pixels.begin());
  return picture;
}

// The three buffers of a W x H store, exactly as large as the routines may address, so
// AddressSanitizer sees every byte outside them.
inline std::vector<std::uint8_t> fuzz_store(FuzzedDataProvider& data, int width, int height) {
  std::vector<std::uint8_t> store(std::size_t{12} * width * height);
  const auto bytes = data.ConsumeBytes<std::uint8_t>(store.size());
  std::copy(bytes.begin(), bytes.end(), store.begin());
  return store;
}

// A fast path that differs from the portable one is a finding: stop with its name.
inline void require_same(bool same, const char* what) {
  if (same) return;
  std::fprintf(stderr, "effects_fuzz: %s differs from the portable bytes\n", what);
  std::abort();
}

}  // namespace effects_fuzz
