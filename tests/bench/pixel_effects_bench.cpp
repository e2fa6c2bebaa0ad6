// Pixel-effects speed at 512 x 512, each sub-mode (the 3 x 3 filters Edges, Relief and
// Emboss, and Swirl, on every filter kernel set, the others on their one pass) against
// the OpenCV one-thread operation of the same kind: filter2D with the sub-mode's kernel for
// Average, Edges, Relief and Emboss, remap to the nearest pixel for RowWave and Swirl
// (OpenCV is given the map; the routine computes its own).
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/portable/engine/member_codes.h"
#include "effects/portable/routines/pixel_effects/filter_kernels.h"
#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "tests/bench/bench_family.h"
#include "tests/bench/bench_store.h"

namespace effects_bench {

namespace {

using effects::PixelCode;

// One timed case. The name goes into the benchmark name and so must be unique, while the code may
// repeat: Average appears with amounts 1 and 8, which also select different OpenCV kernels.
struct SubMode {
  const char* name;
  PixelCode code;
  int amount;
  const char* yardstick;  // what OpenCV does instead
};

constexpr SubMode sub_modes[] = {
    {"Average1", PixelCode::Average, 1, "filter2D"}, {"Average8", PixelCode::Average, 8, "filter2D"}, {"Edges", PixelCode::Edges, 1, "filter2D"},
    {"Relief", PixelCode::Relief, 1, "filter2D"},   {"RowWave", PixelCode::RowWave, 4, "remap"},     {"Emboss", PixelCode::Emboss, 1, "filter2D"},
    {"Swirl", PixelCode::Swirl, 1, "remap"},
};

BenchStore& store() {
  static BenchStore bound;
  return bound;
}

// Source row for each row, both counted from 1: entry i - 1 holds i + 8 * sin(i / 5), kept within
// 1 to 512. Row 1 gives about 2.59; row 512 would give about 519.6 and is held at 512. The routine
// and the OpenCV maps read the same table, so both follow the same wave.
const std::vector<float>& wave_table() {
  static const std::vector<float> table = [] {
    std::vector<float> made(bench_side);
    for (int i = 1; i <= bench_side; ++i) {
      made[i - 1] = std::fmin(std::fmax(static_cast<float>(i + std::sin(i / 5.0) * 2 * 4), 1.0f), float{bench_side});
    }
    return made;
  }();
  return table;
}

// The filter2D kernel of a sub-mode that OpenCV filters; none for the remapped ones.
cv::Mat kernel_of(PixelCode code, int amount) {
  switch (code) {
    case PixelCode::Average:
      // Amount 1 is the mean of the left and right neighbours. Any other amount gets the mean of
      // the eight neighbours, the pixel itself left out. The weights add up to 1 in both, so a
      // flat area keeps its value.
      if (amount == 1) return cv::Mat((cv::Mat_<float>(1, 3) << 0.5f, 0, 0.5f));
      return cv::Mat((cv::Mat_<float>(3, 3) << 1, 1, 1, 1, 0, 1, 1, 1, 1)) / 8;
    // The weights add up to 0, so a flat area comes out as 0 and only differences from the
    // neighbours remain.
    case PixelCode::Edges: return cv::Mat((cv::Mat_<float>(3, 3) << -1, -1, -1, -1, 8, -1, -1, -1, -1));
    // The pixel less its neighbour one row up and one column right; filter2D does not flip the
    // kernel.
    case PixelCode::Relief: return cv::Mat((cv::Mat_<float>(3, 3) << 0, 0, -1, 0, 1, 0, 0, 0, 0));
    // The halved weights add up to 0.5, and the filter2D call adds 50 for this code. A flat area
    // of 100 therefore stays at 100 * 0.5 + 50 = 100.
    case PixelCode::Emboss: return cv::Mat((cv::Mat_<float>(3, 3) << -2, -1, 0, -1, 1, 1, 0, 1, 2)) / 2;
    // These give an empty matrix, which is never used because is_remap sends the same two codes to
    // cv::remap. The two functions must agree on which codes those are.
    case PixelCode::RowWave:
    case PixelCode::Swirl: break;
  }
  return {};
}

bool is_remap(PixelCode code) { return code == PixelCode::RowWave || code == PixelCode::Swirl; }

// The source of every destination pixel as OpenCV's remap wants it.
void make_maps(PixelCode code, cv::Mat& map_x, cv::Mat& map_y) {
  map_x.create(bench_side, bench_side, CV_32FC1);
  map_y.create(bench_side, bench_side, CV_32FC1);
  const double centre = bench_side / 2;
  for (int y = 0; y < bench_side; ++y) {
    for (int x = 0; x < bench_side; ++x) {
      // The RowWave case: the column stays and the row comes from the table, less 1 because OpenCV
      // counts from 0. Row 0 reads 1.59, which nearest sampling takes as row 2.
      float sx = static_cast<float>(x), sy = wave_table()[y] - 1;
      if (code == PixelCode::Swirl) {
        const double dx = x - centre, dy = y - centre;
        // The turn grows evenly with the distance from the centre: none at the centre, 45 degrees
        // at 256 pixels and 90 at 512.
        const double theta = std::sqrt(dx * dx + dy * dy) / bench_side * (3.14159265358979 / 2);
        // Turning keeps the distance from the centre, so points near the corners can leave the
        // picture. Destination (0, 0) lies 362 pixels out, turns by about 64 degrees and samples
        // about (372, -87), which the remap fills with zero.
        sx = static_cast<float>(dx * std::cos(theta) - dy * std::sin(theta) + centre);
        sy = static_cast<float>(dx * std::sin(theta) + dy * std::cos(theta) + centre);
      }
      map_x.at<float>(y, x) = sx;
      map_y.at<float>(y, x) = sy;
    }
  }
}

// The sub-modes with a pass in every filter kernel set.
bool has_fast_kernels(const SubMode& mode) {
  // A code missing from this list is timed with the portable set alone, and its summary row gets
  // no exactness result.
  return mode.code == PixelCode::Edges || mode.code == PixelCode::Relief || mode.code == PixelCode::Emboss ||
         mode.code == PixelCode::Swirl;
}

// Those run on every filter kernel set; the other sub-modes have one pass.
std::vector<const effects::FilterKernels*> kernel_sets(const SubMode& mode) {
  // One-pass sub-modes still need a set to pass to the routine and to name the benchmark, so they
  // get the portable one.
  if (!has_fast_kernels(mode)) return {&effects::portable_filter_kernels};
  const auto all = effects::kernel_table<effects::FilterKernels>().runnable();
  return {all.begin(), all.end()};
}

std::string case_name(const SubMode& mode, const char* who) { return std::string("pixel_") + mode.name + "/" + who; }

// Operation and amount are written on every call because all sub-modes share one store. The wave
// table is passed whatever the sub-mode.
void run_mode(BenchStore& s, const SubMode& mode, const effects::FilterKernels& kernels) {
  s.params.EffectOp = static_cast<std::int32_t>(mode.code);
  s.params.EffectAmount = mode.amount;
  effects::pixel_effects_routine(s.params, wave_table(), kernels);
}

void register_benchmarks() {
  cv::setNumThreads(1);
  for (const SubMode& mode : sub_modes) {
    for (const effects::FilterKernels* kernels : kernel_sets(mode)) {
      register_on(case_name(mode, effects::instruction_set_name(kernels->set)), store(),
                  [mode, kernels](BenchStore& s) { run_mode(s, mode, *kernels); });
    }
    // The maps and the kernel are made once, at registration, and so stay out of the timing. The
    // lambda's cv::Mat copies share the counted pixel data, which lives on after these locals go.
    cv::Mat map_x, map_y;
    if (is_remap(mode.code)) make_maps(mode.code, map_x, map_y);
    const cv::Mat kernel = kernel_of(mode.code, mode.amount);
    register_on(case_name(mode, "opencv"), store(), [mode, map_x, map_y, kernel](BenchStore& s) {
      const cv::Mat source(bench_side, bench_side, CV_8UC4, s.buffer(3));
      cv::Mat destination(bench_side, bench_side, CV_8UC4, s.buffer(2));
      if (is_remap(mode.code)) {
        cv::remap(source, destination, map_x, map_y, cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar());
      } else {
        // Depth -1 keeps 8-bit output, so results are clamped to 0 to 255, and Point(-1, -1)
        // centres the kernel on the pixel.
        cv::filter2D(source, destination, -1, kernel, cv::Point(-1, -1), mode.code == PixelCode::Emboss ? 50 : 0);
      }
    });
  }
}

void print_table(const Timings& ms) {
  std::printf("\nPixel effects %d x %d, real time per call (ratio: to the OpenCV one-thread operation named)\n",
              bench_side, bench_side);
  for (const SubMode& mode : sub_modes) {
    const std::string opencv = case_name(mode, "opencv");
    // Each line divides by the OpenCV time, so a sub-mode without one prints nothing.
    if (!ms.count(opencv)) continue;
    for (const effects::FilterKernels* kernels : kernel_sets(mode)) {
      const char* set = effects::instruction_set_name(kernels->set);
      const std::string name = case_name(mode, set);
      if (!ms.count(name)) continue;
      std::printf("  %-9s %-8s %8.4f ms  %6.2f ns/pixel  %5.2fx opencv %-8s (%.4f ms)\n", mode.name, set, ms.at(name),
                  ns_per_pixel(ms.at(name)), ms.at(name) / ms.at(opencv), mode.yardstick, ms.at(opencv));
    }
  }
}

SummaryRows summary_rows(const Timings& ms) {
  SummaryRows rows;
  for (const SubMode& mode : sub_modes) {
    SummaryRow row{std::string("pixel ") + mode.name, std::string("OpenCV ") + mode.yardstick, {}, std::nullopt};
    // For one-pass sub-modes there is nothing to compare, so the result stays empty, as it does
    // where the processor runs no fast set.
    if (has_fast_kernels(mode)) {
      row.byte_exact = fast_kernels_match<effects::FilterKernels>(
          store(), [&mode](BenchStore& s, const effects::FilterKernels& kernels) { run_mode(s, mode, kernels); });
    }
    for (const effects::FilterKernels* kernels : kernel_sets(mode)) {
      const char* set = effects::instruction_set_name(kernels->set);
      add_ratio(row, ms, kernels->set, case_name(mode, set), case_name(mode, "opencv"));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

extern const BenchFamily pixel_effects_bench{register_benchmarks, print_table, summary_rows};

}  // namespace effects_bench
