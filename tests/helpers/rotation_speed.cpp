// rotation_speed [SIDE]
// Times the rotation routine of this build, as the platform runs it (under Wine: the
// shipped code with Wine's timer), on a random SIDE x SIDE picture (512 by default)
// turned by 37 degrees about the default centre from the initial buffer, as the saver
// turns its disks. One line per kernel set this processor supports and sampling:
//   KERNELS SAMPLING MS   milliseconds per rotation, the best of several timed runs
// A measurement, not a test: nothing is checked.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <random>
#include <vector>

#include "effects/portable/routines/rotation/rotation.h"

namespace {

double seconds_now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return double(count.QuadPart) / double(frequency.QuadPart);
}

// The best of several runs is the figure least disturbed by other work on the machine.
double best_ms_per_rotation(effects::EffectParams& params, int side, const effects::RotationKernels& kernels) {
  constexpr int runs = 5;
  constexpr int rotations_per_run = 20;
  double best = 1e30;
  for (int run = 0; run < runs; ++run) {
    const double start = seconds_now();
    for (int i = 0; i < rotations_per_run; ++i) {
      effects::rotation_routine(params, float(side / 2), float(side / 2), 37 + 360, kernels);
    }
    const double ms = (seconds_now() - start) * 1000 / rotations_per_run;
    if (ms < best) best = ms;
  }
  return best;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int side = argc > 1 ? int(std::wcstol(argv[1], nullptr, 10)) : 512;
  if (side < 1 || side > 4096) return 2;
  std::vector<std::uint8_t> store(std::size_t{3} * 4 * side * side);
  std::mt19937 random{std::uint32_t(side)};
  for (std::size_t i = 0; i < store.size() / 3; ++i) store[i] = std::uint8_t(random());
  effects::EffectParams params;
  params.PicWidth = side;
  params.PicHeight = side;
  params.PixelBase = store.data();

  for (const effects::RotationKernels* kernels : effects::kernel_table<effects::RotationKernels>().runnable()) {
    for (const bool smooth : {false, true}) {
      params.EffectOp = smooth ? 3 : 2;
      std::printf("%s %s %.2f\n", effects::instruction_set_name(kernels->set), smooth ? "bilinear" : "nearest",
                  best_ms_per_rotation(params, side, *kernels));
    }
  }
  return 0;
}
