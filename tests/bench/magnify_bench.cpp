// Magnify speed at 512 x 512: every supported kernel set, enlarging by 2 and shrinking
// by 0.7 about the default centre, against OpenCV's one-thread warpAffine with the same
// pure scale and sampling (the goals: nearest at most 0.5x, bilinear at most 1.0x).
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <string>

#include "effects/portable/routines/magnify/magnify.h"
#include "tests/bench/bench_family.h"
#include "tests/bench/bench_store.h"

namespace effects_bench {

namespace {

// Scales in tenths, so 20 is 2.0x and 7 is 0.7x. Whole numbers go into the benchmark names as they
// are, and the OpenCV map and the printed labels divide them back.
constexpr int tenths[] = {20, 7};
constexpr float centre = bench_side / 2;

// Built on first use and kept until the program exits, so the reference each registered benchmark
// holds stays good. The kernel sets, the OpenCV runs and the exactness checks all work on this one
// store.
BenchStore& store() {
  static BenchStore bound;
  return bound;
}

std::string sampling_name(bool smooth) { return smooth ? "linear" : "nearest"; }

// Registration, table and summary all look a timing up by this string, so they must build it here.
// Nearest at 2.0x on OpenCV gives "magnify_nearest_x20/opencv".
std::string case_name(const std::string& who, bool smooth, int factor) {
  return "magnify_" + sampling_name(smooth) + "_x" + std::to_string(factor) + "/" + who;
}

// The store's parameters are shared by all the cases, so the sampling is set again on every call.
// The factor is passed on in tenths.
void magnify(BenchStore& s, bool smooth, int factor, const effects::MagnifyKernels& kernels) {
  s.params.EffectOp = smooth ? 1 : 0;
  effects::magnify_routine(s.params, centre, centre, factor, kernels);
}

void register_benchmarks() {
  cv::setNumThreads(1);
  for (const bool smooth : {false, true}) {
    for (const int factor : tenths) {
      for (const effects::MagnifyKernels* kernels : effects::kernel_table<effects::MagnifyKernels>().runnable()) {
        // The loop variables are gone when the benchmarks run, so the lambda takes them by value.
        register_on(case_name(effects::instruction_set_name(kernels->set), smooth, factor), store(),
                    [=](BenchStore& s) { magnify(s, smooth, factor, *kernels); });
      }
      register_on(case_name("opencv", smooth, factor), store(), [=](BenchStore& s) {
        // Destination (x, y) samples ((x - c) * k + c, (y - c) * k + c), k = 1 / scale.
        const double k = 10.0 / factor;
        // For factor 20, k is 0.5 and the offset 256 * 0.5 = 128: destination x = 0 samples 128,
        // and x = 256 samples itself. For factor 7, k is about 1.43 and the offset about -110, so
        // the outer destination pixels sample outside the picture and get the zero border.
        const cv::Mat map = (cv::Mat_<double>(2, 3) << k, 0, centre * (1 - k), 0, k, centre * (1 - k));
        // Both headers wrap the store's own buffers without copying. The destination already has
        // the right size and type, so warpAffine writes straight into the second buffer.
        const cv::Mat source(bench_side, bench_side, CV_8UC4, s.buffer(3));
        cv::Mat destination(bench_side, bench_side, CV_8UC4, s.buffer(2));
        // WARP_INVERSE_MAP tells OpenCV that the matrix already leads from destination to source;
        // without it the matrix would be inverted first and the scale turned round.
        const int flags = (smooth ? cv::INTER_LINEAR : cv::INTER_NEAREST) | cv::WARP_INVERSE_MAP;
        cv::warpAffine(source, destination, map, destination.size(), flags, cv::BORDER_CONSTANT, cv::Scalar());
      });
    }
  }
}

std::optional<bool> fast_kernels_exact(bool smooth, int factor) {
  return fast_kernels_match<effects::MagnifyKernels>(
      store(), [=](BenchStore& s, const effects::MagnifyKernels& kernels) { magnify(s, smooth, factor, kernels); });
}

std::string case_label(bool smooth, int factor) {
  char label[32];
  std::snprintf(label, sizeof label, "%s x%.1f", sampling_name(smooth).c_str(), factor / 10.0);
  return label;
}

void print_table(const Timings& ms) {
  std::printf("\nMagnify %d x %d, real time per call (ratio: to OpenCV one thread with the same sampling and scale)\n",
              bench_side, bench_side);
  for (const bool smooth : {false, true}) {
    for (const int factor : tenths) {
      const std::string opencv_name = case_name("opencv", smooth, factor);
      // A filtered-out OpenCV run leaves nothing to divide by, so the whole case is skipped, its
      // exactness check included.
      if (!ms.count(opencv_name)) continue;
      const double opencv = ms.at(opencv_name);
      std::printf("  %-8s x%.1f opencv   %8.4f ms  %6.2f ns/pixel\n", sampling_name(smooth).c_str(), factor / 10.0, opencv,
                  ns_per_pixel(opencv));
      for (const effects::MagnifyKernels* kernels : effects::kernel_table<effects::MagnifyKernels>().runnable()) {
        const char* set = effects::instruction_set_name(kernels->set);
        const std::string name = case_name(set, smooth, factor);
        if (!ms.count(name)) continue;
        const double time = ms.at(name);
        std::printf("  %-8s x%.1f %-8s %8.4f ms  %6.2f ns/pixel  %5.2fx opencv\n", sampling_name(smooth).c_str(),
                    factor / 10.0, set, time, ns_per_pixel(time), time / opencv);
      }
      std::printf("  %-8s x%.1f fast kernels byte-exact to portable: %s\n", sampling_name(smooth).c_str(), factor / 10.0,
                  exactness(fast_kernels_exact(smooth, factor)));
    }
  }
  print_kernels_in_use<effects::MagnifyKernels>("magnify");
}

SummaryRows summary_rows(const Timings& ms) {
  SummaryRows rows;
  for (const bool smooth : {false, true}) {
    for (const int factor : tenths) {
      // Exactness comes from running the kernels again, not from the timings, so it is worked out
      // even for cases the filter left out.
      SummaryRow row{"magnify " + case_label(smooth, factor), "OpenCV warpAffine", {}, fast_kernels_exact(smooth, factor)};
      for (const effects::MagnifyKernels* kernels : effects::kernel_table<effects::MagnifyKernels>().runnable()) {
        add_ratio(row, ms, kernels->set, case_name(effects::instruction_set_name(kernels->set), smooth, factor),
                  case_name("opencv", smooth, factor));
      }
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace

// A const at namespace scope is local to its file by default; extern lets other files link to it.
extern const BenchFamily magnify_bench{register_benchmarks, print_table, summary_rows};

}  // namespace effects_bench
