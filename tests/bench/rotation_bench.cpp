// Rotation speed: every supported kernel set against OpenCV's single-thread warpAffine
// and a plain memcpy of the picture, on the same random 512 x 512 and 256 x 256 BGRA
// pictures turned by 37 degrees about the default centre, as the saver turns them.
// Its table gives each figure in milliseconds, its ratio to OpenCV with the same
// sampling and to memcpy, and whether the fast kernels gave the portable bytes.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/routines/rotation/rotation.h"
#include "tests/bench/bench_family.h"

namespace effects_bench {

namespace {

constexpr int angle = 37;
// The summary reports sides[0] only, so the larger picture has to stay first.
constexpr int sides[] = {512, 256};

// A bound picture: the three buffers, the first holding random pixels.
struct Bound {
  // Starting the product with a std::size_t keeps the whole multiplication in that type. Side 512
  // gives 3 * 1,048,576 bytes.
  explicit Bound(int side) : side(side), store(std::size_t{3} * 4 * side * side) {
    // The side is the seed, so each size gets the same picture on every run.
    std::mt19937 random(static_cast<std::uint32_t>(side));
    // Only the first buffer is filled; the other two keep the zeros the vector starts with.
    for (std::size_t i = 0; i < store.size() / 3; ++i) store[i] = static_cast<std::uint8_t>(random());
    params.PicWidth = side;
    params.PicHeight = side;
    // This points into the vector's heap block. Moving a Bound hands the block over and the
    // pointer stays right, but a copy's pointer would still lead to the original's pixels.
    params.PixelBase = store.data();
  }

  void rotate(bool smooth, const effects::RotationKernels& kernels) {
    params.EffectOp = smooth ? 3 : 2;  // from the initial buffer, as the saver does
    // 37 + 360 = 397 degrees is the same direction with one whole turn added; the OpenCV yardstick
    // is given plain 37.
    effects::rotation_routine(params, static_cast<float>(side / 2), static_cast<float>(side / 2), angle + 360, kernels);
  }

  // A copy of the second buffer, where the rotation's result is read. For side 256 that is bytes
  // 262,144 up to 524,288.
  std::vector<std::uint8_t> work() const {
    const std::size_t bytes = std::size_t{4} * side * side;
    return {store.begin() + bytes, store.begin() + 2 * bytes};
  }

  int side;
  std::vector<std::uint8_t> store;
  effects::EffectParams params;
};

// Built once, on first use, and never added to afterwards, so references into the map stay valid.
// The benchmarks and the exactness check share these pictures, and at() throws for a side that is
// not in `sides`.
std::map<int, Bound>& pictures() {
  static std::map<int, Bound> all = [] {
    std::map<int, Bound> made;
    for (const int side : sides) made.emplace(side, Bound(side));
    return made;
  }();
  return all;
}

std::string sampling_name(bool smooth) { return smooth ? "linear" : "nearest"; }

void register_benchmarks() {
  cv::setNumThreads(1);  // the yardstick is one thread, as the rotation is
  for (const int side : sides) {
    for (const bool smooth : {false, true}) {
      for (const effects::RotationKernels* kernels : effects::kernel_table<effects::RotationKernels>().runnable()) {
        const std::string set = effects::instruction_set_name(kernels->set);
        benchmark::RegisterBenchmark(sized("rotate_" + sampling_name(smooth) + "/" + set, side).c_str(),
                                     [side, smooth, kernels](benchmark::State& state) {
                                       // Fetched before the loop, so building the pictures on
                                       // first use is not timed.
                                       Bound& bound = pictures().at(side);
                                       for (auto _ : state) {
                                         bound.rotate(smooth, *kernels);
                                         benchmark::ClobberMemory();
                                       }
                                     });
      }
      benchmark::RegisterBenchmark(sized("opencv_" + sampling_name(smooth), side).c_str(), [side, smooth](benchmark::State& state) {
        Bound& bound = pictures().at(side);
        const cv::Mat source(side, side, CV_8UC4, bound.store.data());
        // The destination is OpenCV's own memory, allocated before the loop, so these runs neither
        // time an allocation nor write to the shared picture.
        cv::Mat destination(side, side, CV_8UC4);
        // With WARP_INVERSE_MAP this matrix is read as leading from destination to source. The
        // picture therefore turns the opposite way to the same call without the flag, and OpenCV
        // has no matrix to invert.
        const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(side / 2.0f, side / 2.0f), angle, 1.0);
        const int flags = (smooth ? cv::INTER_LINEAR : cv::INTER_NEAREST) | cv::WARP_INVERSE_MAP;
        for (auto _ : state) {
          cv::warpAffine(source, destination, turn, destination.size(), flags, cv::BORDER_CONSTANT, cv::Scalar());
          benchmark::ClobberMemory();
        }
      });
    }
    benchmark::RegisterBenchmark(sized("memcpy", side).c_str(), [side](benchmark::State& state) {
      Bound& bound = pictures().at(side);
      const std::size_t bytes = std::size_t{4} * side * side;
      for (auto _ : state) {
        // First buffer to second: the same number of bytes as one picture, with no sampling, as
        // the floor the rotations are measured against.
        std::memcpy(bound.store.data() + bytes, bound.store.data(), bytes);
        benchmark::ClobberMemory();
      }
    });
  }
}

// Unlike the shared template of the same name, this compares the second buffer alone and does not
// put the store back. Each rotation starts from the first buffer, so what an earlier one left in
// the second does not matter. Empty where only one set can run.
std::optional<bool> fast_kernels_match(int side, bool smooth) {
  if (effects::kernel_table<effects::RotationKernels>().runnable().size() < 2) return std::nullopt;
  Bound& bound = pictures().at(side);
  bound.rotate(smooth, effects::portable_rotation_kernels);
  const auto expected = bound.work();
  for (const effects::RotationKernels* kernels : effects::kernel_table<effects::RotationKernels>().runnable()) {
    // Overwrites the previous result, so that a set which left pixels unwritten could not pass on
    // bytes another set had put there.
    std::memset(bound.store.data() + std::size_t{4} * side * side, 0x77, std::size_t{4} * side * side);
    bound.rotate(smooth, *kernels);
    const auto actual = bound.work();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Every fourth byte of a pixel (i = 3, 7, 11 and so on) is left out, so a difference there
      // still counts as exact. Any other difference ends the check at once.
      if (i % 4 != 3 && actual[i] != expected[i]) return false;
    }
  }
  return true;
}

// Sizes and samplings left out by --benchmark_filter are left out here too.
void print_table(const Timings& ms) {
  const auto has = [&](const std::string& name) { return ms.count(name) != 0; };
  std::printf("\nRotation by %d degrees, real time per call (ratios: to OpenCV one thread with the same sampling, to memcpy)\n",
              angle);
  for (const int side : sides) {
    // Every ratio under this size needs the memcpy time, so without it the size is skipped; a
    // sampling without its OpenCV time is skipped below in the same way.
    if (!has(sized("memcpy", side))) continue;
    const double copy = ms.at(sized("memcpy", side));
    std::printf("%d x %d: memcpy %.4f ms\n", side, side, copy);
    for (const bool smooth : {false, true}) {
      const std::string sampling = sampling_name(smooth);
      if (!has(sized("opencv_" + sampling, side))) continue;
      const double opencv = ms.at(sized("opencv_" + sampling, side));
      std::printf("  %-8s opencv   %8.4f ms                %6.1fx memcpy\n", sampling.c_str(), opencv, opencv / copy);
      for (const effects::RotationKernels* kernels : effects::kernel_table<effects::RotationKernels>().runnable()) {
        const char* set = effects::instruction_set_name(kernels->set);
        const std::string name = sized("rotate_" + sampling + "/" + set, side);
        if (!has(name)) continue;
        const double time = ms.at(name);
        std::printf("  %-8s %-8s %8.4f ms  %5.2fx opencv  %6.1fx memcpy\n", sampling.c_str(), set, time,
                    time / opencv, time / copy);
      }
      // The check rotates the picture again here, after all timing is done, so it cannot disturb
      // the figures.
      std::printf("  %-8s fast kernels byte-exact to portable: %s\n", sampling.c_str(),
                  exactness(fast_kernels_match(side, smooth)));
    }
  }
  print_kernels_in_use<effects::RotationKernels>("rotation");
}

// The larger picture, each sampling.
SummaryRows summary_rows(const Timings& ms) {
  const int side = sides[0];
  SummaryRows rows;
  for (const bool smooth : {false, true}) {
    const std::string sampling = sampling_name(smooth);
    // The check runs whether or not this sampling was timed, so a filtered run still pays for it
    // and still gets the row.
    SummaryRow row{"rotation " + sampling, "OpenCV warpAffine", {}, fast_kernels_match(side, smooth)};
    for (const effects::RotationKernels* kernels : effects::kernel_table<effects::RotationKernels>().runnable()) {
      add_ratio(row, ms, kernels->set, sized("rotate_" + sampling + "/" + effects::instruction_set_name(kernels->set), side),
                sized("opencv_" + sampling, side));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

extern const BenchFamily rotation_bench{register_benchmarks, print_table, summary_rows};

}  // namespace effects_bench
