// Colour-key speed at 512 x 512, each sub-mode with each kernel set the processor can run
// for the lines, the dot grid and the trails (the others have one pass), against a memcpy of the
// picture. One pixel in a hundred holds the key colour,
// so KeyGlow and the trails blend as well as scan; the picture is put back before every
// call (the routine works in place), and that copy is timed as the memcpy. Speckle is
// one call of the routine, one dot.
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "effects/portable/engine/member_codes.h"
#include "effects/portable/engine/pixel_layout.h"
#include "effects/portable/routines/colour_key/colour_key.h"
#include "tests/bench/bench_family.h"
#include "tests/bench/bench_store.h"

namespace effects_bench {

namespace {

constexpr std::uint32_t key = 0x00336699;

using effects::ColourKeyCode;

struct SubMode {
  const char* name;
  ColourKeyCode code;
  int amount;
  float A, B;
};

constexpr SubMode sub_modes[] = {
    {"Speckle", ColourKeyCode::Speckle, 1, 0.4f, 0.6f},   {"HorizontalLines", ColourKeyCode::HorizontalLines, 3, 2, 3}, {"VerticalLines", ColourKeyCode::VerticalLines, 3, 2, 3},
    {"DotGrid", ColourKeyCode::DotGrid, 3, 2, 3},         {"KeyGlow", ColourKeyCode::KeyGlow, 4, 0.9f, 0.1f},   {"TrailUp", ColourKeyCode::TrailUp, 4, 0.9f, 0.1f},
    {"TrailDown", ColourKeyCode::TrailDown, 4, 0.9f, 0.1f}, {"TrailLeft", ColourKeyCode::TrailLeft, 4, 0.9f, 0.1f}, {"TrailRight", ColourKeyCode::TrailRight, 4, 0.9f, 0.1f},
    {"RingBurst", ColourKeyCode::RingBurst, 4, 256, 256},
};

// The initial buffer holds the picture with its key pixels; each call starts from it.
BenchStore& store() {
  static BenchStore bound = [] {
    BenchStore made;
    std::mt19937 random(7);
    for (int i = 0; i < bench_side * bench_side / 100; ++i) {
      const int x = static_cast<int>(random() % bench_side) + 1, y = static_cast<int>(random() % bench_side) + 1;
      effects::write_colour(made.buffer(1) + effects::pixel_offset(bench_side, x, y), effects::colour_as_pixel_bytes(key));
    }
    return made;
  }();
  return bound;
}

void restore(BenchStore& s) { std::memcpy(s.buffer(2), s.buffer(1), BenchStore::buffer_bytes()); }

bool has_fast_paths(ColourKeyCode code) {
  return code != ColourKeyCode::Speckle;  // every sub-mode but Speckle's random dots
}

// The sets a sub-mode is timed with: every runnable one where it has fast paths.
std::vector<const effects::ColourKeyKernels*> timed_sets(ColourKeyCode code) {
  std::vector<const effects::ColourKeyKernels*> sets;
  for (const effects::ColourKeyKernels* kernels : effects::kernel_table<effects::ColourKeyKernels>().runnable()) {
    if (kernels->set == effects::InstructionSet::portable || has_fast_paths(code)) sets.push_back(kernels);
  }
  return sets;
}

std::string name_of(const SubMode& mode, const effects::ColourKeyKernels& kernels) {
  return std::string("colorx_") + mode.name + "/" + effects::instruction_set_name(kernels.set);
}

void run_mode(BenchStore& s, const SubMode& mode, const effects::ColourKeyKernels& kernels) {
  restore(s);
  s.params.EffectOp = static_cast<std::int32_t>(mode.code);
  s.params.EffectAmount = mode.amount;
  s.params.EffectColor = key;
  effects::colour_key_routine(s.params, mode.A, mode.B, kernels);
}

void register_benchmarks() {
  register_on("colorx_memcpy", store(), restore);
  for (const SubMode& mode : sub_modes) {
    for (const effects::ColourKeyKernels* kernels : timed_sets(mode.code)) {
      register_on(name_of(mode, *kernels), store(), [mode, kernels](BenchStore& s) { run_mode(s, mode, *kernels); });
    }
  }
}

void print_table(const Timings& ms) {
  if (!ms.count("colorx_memcpy")) return;
  const double copy = ms.at("colorx_memcpy");
  std::printf("\nColour key %d x %d, real time per call with the copy that restores the picture (ratio: to that\n"
              "copy alone, memcpy %.4f ms)\n",
              bench_side, bench_side, copy);
  for (const SubMode& mode : sub_modes) {
    std::printf("  %-15s", mode.name);
    for (const effects::ColourKeyKernels* kernels : timed_sets(mode.code)) {
      const std::string name = name_of(mode, *kernels);
      if (!ms.count(name)) continue;
      const double time = ms.at(name);
      std::printf("  %-8s %8.4f ms (%6.2fx)", effects::instruction_set_name(kernels->set), time, time / copy);
    }
    std::printf("\n");
  }
  print_kernels_in_use<effects::ColourKeyKernels>("colour-key");
}

// The ratios are to the restoring copy alone, as in the family's table.
SummaryRows summary_rows(const Timings& ms) {
  SummaryRows rows;
  for (const SubMode& mode : sub_modes) {
    SummaryRow row{std::string("colour key ") + mode.name, "memcpy", {}, std::nullopt};
    if (has_fast_paths(mode.code)) {
      row.byte_exact = fast_kernels_match<effects::ColourKeyKernels>(
          store(), [&mode](BenchStore& s, const effects::ColourKeyKernels& kernels) { run_mode(s, mode, kernels); });
    }
    for (const effects::ColourKeyKernels* kernels : timed_sets(mode.code)) {
      add_ratio(row, ms, kernels->set, name_of(mode, *kernels), "colorx_memcpy");
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

extern const BenchFamily colour_key_bench{register_benchmarks, print_table, summary_rows};

}  // namespace effects_bench
