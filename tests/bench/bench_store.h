#pragma once
// The 512 x 512 picture the pixel, colour-key and magnify benchmarks share: a bound
// engine's three buffers in one block, every byte random, and the record of their
// routines. Each family's benchmarks start from this same picture.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/engine/effect_params.h"
#include "effects/portable/simd/kernel_table.h"

namespace effects_bench {

inline constexpr int bench_side = 512;

struct BenchStore {
  BenchStore() : bytes(3 * buffer_bytes()) {
    std::mt19937 random(bench_side);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    params.PicWidth = bench_side;
    params.PicHeight = bench_side;
    params.PixelBase = bytes.data();
  }

  static constexpr std::size_t buffer_bytes() { return std::size_t{4} * bench_side * bench_side; }
  std::uint8_t* buffer(int k) { return bytes.data() + (k - 1) * buffer_bytes(); }
  std::vector<std::uint8_t> copy(int k) { return {buffer(k), buffer(k) + buffer_bytes()}; }

  std::vector<std::uint8_t> bytes;
  effects::EffectParams params;
};

inline double ns_per_pixel(double milliseconds) { return milliseconds * 1e6 / (double{bench_side} * bench_side); }

// Registers `name` timing `body` per iteration on `store`.
inline void register_on(const std::string& name, BenchStore& store, std::function<void(BenchStore&)> body) {
  benchmark::RegisterBenchmark(name.c_str(), [&store, body](benchmark::State& state) {
    for (auto _ : state) {
      body(store);
      benchmark::ClobberMemory();
    }
  });
}

// Whether every fast kernel set of the family leaves the whole store, all three buffers,
// as the portable set does when `run` starts from the store as it is now; empty where
// the processor runs no fast set. The store is put back afterwards.
template <class Kernels>
std::optional<bool> fast_kernels_match(BenchStore& store, const std::function<void(BenchStore&, const Kernels&)>& run) {
  const auto sets = effects::kernel_table<Kernels>().runnable();
  if (sets.size() < 2) return std::nullopt;
  const std::vector<std::uint8_t> start = store.bytes;
  run(store, *sets.front());
  const std::vector<std::uint8_t> expected = store.bytes;
  bool same = true;
  for (const Kernels* kernels : sets.subspan(1)) {
    std::copy(start.begin(), start.end(), store.bytes.begin());
    run(store, *kernels);
    same = same && store.bytes == expected;
  }
  std::copy(start.begin(), start.end(), store.bytes.begin());
  return same;
}

}  // namespace effects_bench
