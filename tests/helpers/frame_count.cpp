// frame_count [--seconds S] [--period-us N] [--side N] [--nearest]
//
// Runs the real saver window (speed 10, count 1) and counts its frames over S seconds
// (default 3) from the end of its first frame; then closes it and prints
//   frames=N seconds=S per_second=F shortest_gap_ms=A longest_gap_ms=B
// --period-us spaces the frames by that period (0: no pacing); without it the saver keeps
// its own pace. --side fixes both disks' sides (default 256, the cheapest frames), and
// --nearest samples to the nearest pixel instead of bilinearly. The saver's real window
// is driven, not a copy of its loop: what the tests count is what the program shows.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string_view>

#include "runtime/win32/program.h"
#include "saver/win32/frame_probe.h"
#include "saver/win32/saver_window.h"
#include "tests/support/win32/untouched_saver_session.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  double seconds = 3;
  std::optional<std::chrono::microseconds> period;
  int side = 256;
  bool anti_alias = true;
};

bool parse(int argc, wchar_t** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    const bool has_value = i + 1 < argc;
    if (argument == L"--nearest") {
      options.anti_alias = false;
    } else if (argument == L"--seconds" && has_value) {
      options.seconds = std::wcstod(argv[++i], nullptr);
    } else if (argument == L"--period-us" && has_value) {
      options.period = std::chrono::microseconds{std::wcstol(argv[++i], nullptr, 10)};
    } else if (argument == L"--side" && has_value) {
      options.side = int(std::wcstol(argv[++i], nullptr, 10));
    } else {
      return false;
    }
  }
  return options.seconds > 0 && options.side >= 1 && (!options.period || options.period->count() >= 0);
}

// Counts the frames that end within the measured time and closes the saver after it.
class FrameCounter final : public saver::FrameProbe {
 public:
  explicit FrameCounter(Clock::duration span) : span_(span) {}

  void watch(HWND saver) { saver_ = saver; }

  void after(saver::FrameStep step) override {
    if (step != saver::FrameStep::Yielded || done_) return;
    const Clock::time_point now = Clock::now();
    if (frames_ < 0) {
      start_ = last_ = now;
      frames_ = 0;
      return;
    }
    if (now - start_ > span_) {
      done_ = true;
      PostMessageW(saver_, WM_CLOSE, 0, 0);
      return;
    }
    const Clock::duration gap = now - last_;
    shortest_ = frames_ == 0 ? gap : std::min(shortest_, gap);
    longest_ = std::max(longest_, gap);
    last_ = now;
    ++frames_;
  }

  void print(double seconds) const {
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("frames=%d seconds=%.3f per_second=%.1f shortest_gap_ms=%.2f longest_gap_ms=%.2f\n", frames_,
                seconds, frames_ / seconds, ms(shortest_), ms(longest_));
  }

 private:
  const Clock::duration span_;
  HWND saver_ = nullptr;
  int frames_ = -1;  // -1 until the first frame has ended
  bool done_ = false;
  Clock::time_point start_{}, last_{};
  Clock::duration shortest_{}, longest_{};
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: frame_count [--seconds S] [--period-us N] [--side N] [--nearest]\n");
    return 2;
  }
  test_support::UntouchedSystem session;
  FrameCounter counter(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds)));
  {
    saver::SaverTuning tuning;
    tuning.fixed_side = options.side;
    tuning.probe = &counter;
    tuning.frame_period = options.period;
    saver::Vortelo_S saver({10, 1, options.anti_alias}, session, tuning);
    saver.load();
    counter.watch(saver.hwnd());
    runtime::run_message_loop();
  }
  counter.print(options.seconds);
  return 0;
}
