#pragma once
// The 512 x 512 picture the pixel, colour-key and magnify benchmarks share: a bound
// engine's three buffers in one block, every byte random, and the record of their
// routines. Each family's benchmarks start from this same picture.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/engine/effect_params.h"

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

}  // namespace effects_bench
