// saver_bench [--seconds S] [--frames N] [--nearest] [--unpaced] [--wait-alone]
//
// Measures the saver's real cycle: the saver window runs its runs at the default speed 10
// and count 1, with both disks 512 pixels across (the largest, and so the slowest), for S
// seconds of frames (default 10; the frame that passes them is the last) or for N frames,
// and is then closed by a WM_CLOSE the frame probe posts. Prints frames per second, the time
// between frames and the time of one frame split into its parts. --unpaced switches the
// saver's frame pacing off. Each paced wait that returns half a frame or more after its
// frame's time is counted as a late wake: that alone makes a gap of 25 ms. --wait-alone
// runs the saver's frame wait and pace with no window and no drawing, to show how late
// the system itself wakes a waiting program. Meant for a 1024 x 768 screen (or two
// monitors) under Wine: tools/run_saver_bench.py sets that up, and measures the processor
// time from outside.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string_view>

#include "effects/portable/engine/picture_engine.h"
#include "effects/win32/picture_box_binding.h"
#include "runtime/win32/controls.h"
#include "runtime/win32/form.h"
#include "runtime/win32/frame_wait.h"
#include "runtime/win32/program.h"
#include "saver/portable/frame_pace.h"
#include "saver/portable/rotation_run.h"
#include "saver/win32/frame_probe.h"
#include "saver/win32/saver_session.h"
#include "saver/win32/saver_window.h"
#include "tests/support/win32/untouched_saver_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSide = 512;
constexpr std::int16_t kSpeed = 10;
constexpr std::int16_t kCount = 1;
constexpr int kDrawRepeats = 200;
// A gap a viewer sees as a stumble: one and a half frames at 60 a second.
constexpr Clock::duration kLongGap = std::chrono::milliseconds(25);
// A wake this late past its frame's time makes a long gap by itself.
constexpr std::chrono::microseconds kLateWake = saver::kSaverFramePeriod / 2;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

struct Options {
  int frames = 0;        // 0: as many as the seconds take
  double seconds = 10;   // 0: as many as the frames
  bool anti_alias = true;
  bool paced = true;
  bool wait_alone = false;
};

bool parse(int argc, wchar_t** argv, Options& options) {
  bool frames_given = false;
  bool seconds_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument == L"--nearest") {
      options.anti_alias = false;
    } else if (argument == L"--unpaced") {
      options.paced = false;
    } else if (argument == L"--wait-alone") {
      options.wait_alone = true;
    } else if (argument == L"--frames" && i + 1 < argc) {
      options.frames = int(std::wcstol(argv[++i], nullptr, 10));
      frames_given = true;
    } else if (argument == L"--seconds" && i + 1 < argc) {
      options.seconds = std::wcstod(argv[++i], nullptr);
      seconds_given = true;
    } else {
      return false;
    }
  }
  if (frames_given && !seconds_given) options.seconds = 0;
  return (!frames_given || options.frames >= 2) && (!seconds_given || options.seconds > 0);
}

// The paced waits that waited (their frame was not due yet when they began): how many,
// how many woke late and the latest wake.
class WakeLateness {
 public:
  // Whether this wait woke late.
  bool note(std::chrono::microseconds ahead, std::chrono::microseconds late) {
    if (ahead <= std::chrono::microseconds::zero()) return false;
    ++waits_;
    worst_ = std::max(worst_, late);
    if (late < kLateWake) return false;
    ++late_;
    return true;
  }

  void print() const {
    if (waits_ == 0) return;
    std::printf("paced waits: %d, of them woke %.1f ms or more late: %d; worst wake %.2f ms late\n", waits_,
                milliseconds(kLateWake), late_, milliseconds(worst_));
  }

 private:
  int waits_ = 0;
  int late_ = 0;
  std::chrono::microseconds worst_{};
};

// The times between frames: their mean and the worst, and how many were long, with how
// many of those came at a change of places and how many right after a late wake.
class FrameGaps {
 public:
  void note(Clock::duration gap, bool at_change, bool after_late_wake) {
    ++count_;
    sum_ += gap;
    worst_ = std::max(worst_, gap);
    if (gap < kLongGap) return;
    ++long_;
    if (at_change) ++long_at_change_;
    if (after_late_wake) ++long_after_late_wake_;
  }

  // `runs`: the frames came in runs, so the gaps at their changes are told apart.
  void print(bool runs) const {
    std::printf("time between frames: mean %.2f ms, worst %.2f ms\n", milliseconds(sum_) / count_,
                milliseconds(worst_));
    std::printf("gaps of %.0f ms or more: %d, ", milliseconds(kLongGap), long_);
    if (runs) std::printf("of them before a run's first frame: %d, ", long_at_change_);
    std::printf("after a late wake: %d\n", long_after_late_wake_);
  }

 private:
  int count_ = 0;
  Clock::duration sum_{}, worst_{};
  int long_ = 0;
  int long_at_change_ = 0;
  int long_after_late_wake_ = 0;
};

int frames_per_run() {
  saver::RotationRun run(kSpeed, kCount);
  int frames = 0;
  while (run.next()) ++frames;
  return frames;
}

// Sums the parts of each frame from the saver's frame steps and closes the saver window
// once the last frame has yielded. The first frame of a run follows the change of places
// at the end of the run before (and the wait for the next tick), so it is summed apart.
// The time between frames runs from one frame's disks shown to the next's, changes of
// place included: what a viewer sees.
class FrameTimer final : public saver::FrameProbe {
 public:
  FrameTimer(const Options& options, int frames_per_run) : options_(options), frames_per_run_(frames_per_run) {}

  void watch(HWND saver) { saver_ = saver; }

  void waited(std::chrono::microseconds ahead, std::chrono::microseconds late) override {
    if (!closing_) woke_late_ = wakes_.note(ahead, late);
  }

  void after(saver::FrameStep step) override {
    const Clock::time_point now = Clock::now();
    const Clock::duration part = now - last_;
    last_ = now;
    if (closing_) return;
    switch (step) {
      case saver::FrameStep::Rotated:
        ++frame_;
        if (frame_ == 1) break;
        if ((frame_ - 1) % frames_per_run_ == 0) {
          run_changes_ += part;
          ++run_change_count_;
        } else {
          turning_ += part;
          ++turning_count_;
        }
        break;
      case saver::FrameStep::Shown:
        if (frame_ > 1) {
          blits_ += part;
          gaps_.note(now - last_shown_, (frame_ - 1) % frames_per_run_ == 0, woke_late_);
        }
        woke_late_ = false;
        last_shown_ = now;
        break;
      case saver::FrameStep::Yielded:
        if (frame_ == 1) {
          first_yield_ = now;
        } else {
          yields_ += part;
        }
        if (frame_ > 1 && done(now)) {
          last_yield_ = now;
          closing_ = true;
          PostMessageW(saver_, WM_CLOSE, 0, 0);
        }
        break;
    }
  }

  void print(double draw_one_box) const {
    const int measured = frame_ - 1;  // the first frame only starts the clock
    const double total = milliseconds(last_yield_ - first_yield_);
    const double turning = milliseconds(turning_) / turning_count_;
    const double draws = 2 * draw_one_box;
    std::printf("saver cycle: %d frames on a %d x %d screen (virtual screen %d x %d, %d monitors), both disks "
                "%d x %d, speed %d, count %d, %s, %s\n",
                frame_, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN),
                GetSystemMetrics(SM_CMONITORS), kSide, kSide, kSpeed, kCount,
                options_.anti_alias ? "bilinear" : "nearest pixel", options_.paced ? "paced" : "unpaced");
    std::printf("frames per second: %.1f (%.2f ms a frame, changes of place included)\n",
                measured * 1000 / total, total / measured);
    gaps_.print(true);
    wakes_.print();
    std::printf("one frame inside a run (mean of %d):\n", turning_count_);
    std::printf("  rotation of both disks  %7.3f ms  = measured rotate+draw %.3f ms - 2 x draw %.3f ms\n",
                turning - draws, turning, draw_one_box);
    std::printf("  drawing both boxes      %7.3f ms  (the draw alone, timed on a bound %d x %d box)\n", draws, kSide,
                kSide);
    std::printf("  blits to both disks     %7.3f ms\n", milliseconds(blits_) / measured);
    std::printf("  yield                   %7.3f ms\n", milliseconds(yields_) / measured);
    if (run_change_count_ > 0) {
      std::printf("change of places between runs, with the wait for the next tick and the first frame's turn: "
                  "%.3f ms (mean of %d)\n", milliseconds(run_changes_) / run_change_count_, run_change_count_);
    }
    std::printf("rotation = measured(rotate+draw) - measured(draw): the engine draws each box as it turns it.\n");
  }

 private:
  bool done(Clock::time_point now) const {
    if (options_.frames > 0 && frame_ >= options_.frames) return true;
    return options_.seconds > 0 && std::chrono::duration<double>(now - first_yield_).count() >= options_.seconds;
  }

  const Options options_;
  const int frames_per_run_;
  HWND saver_ = nullptr;
  int frame_ = 0;
  bool closing_ = false;
  Clock::time_point last_ = Clock::now();
  Clock::time_point first_yield_{}, last_yield_{}, last_shown_{};
  Clock::duration turning_{}, blits_{}, yields_{}, run_changes_{};
  int turning_count_ = 0;
  int run_change_count_ = 0;
  FrameGaps gaps_;
  WakeLateness wakes_;
  bool woke_late_ = false;  // the wait before the frame being drawn
};

// The saver's wait and pace with nothing else: frames that draw nothing, for as long as
// the options say, reported as the saver's cycle is.
void wait_alone(const Options& options) {
  using Time = saver::FramePace::Time;
  runtime::FrameWait wait;
  const Time start = runtime::FrameWait::now();
  saver::FramePace pace(saver::kSaverFramePeriod, start);
  WakeLateness wakes;
  FrameGaps gaps;
  Time last = start;
  int frames = 0;
  for (;;) {
    const Time began = runtime::FrameWait::now();
    const Time due = pace.next_due(began);
    wait.until(due, [] { return false; });
    const Time woke = runtime::FrameWait::now();
    const bool late = wakes.note(due - began, woke - due);
    gaps.note(woke - last, false, late);
    last = woke;
    ++frames;
    if (options.frames > 0 && frames >= options.frames) break;
    if (options.seconds > 0 && std::chrono::duration<double>(woke - start).count() >= options.seconds) break;
  }
  const double total = milliseconds(last - start);
  std::printf("the saver's frame wait alone: %d frames, no window, nothing drawn\n", frames);
  std::printf("frames per second: %.1f (%.2f ms a frame)\n", frames * 1000 / total, total / frames);
  gaps.print(false);
  wakes.print();
}

// A form holding a square box like the saver's Master boxes: in a hidden frame.
class DrawBench final : public runtime::Form {
 public:
  DrawBench()
      : Form(runtime::FormLook{}),
        Frame1({runtime::pixels(0, 0, kSide + 16.0, kSide + 16.0), RGB(0, 0, 0), false}),
        Master({runtime::pixels(0, 0, kSide, kSide), RGB(0xC0, 0xC0, 0xC0)}) {}

  runtime::PictureBox& box() { return Master; }

 private:
  void on_load() override {
    Frame1.create_in(*this);
    Master.create_in(Frame1);
  }

  runtime::Frame Frame1;
  runtime::PictureBox Master;
};

class ReportingHost final : public effects::ProgramHost {
  void show_message(std::string_view text, std::string_view title, effects::MessageStyle) override {
    std::fprintf(stderr, "%.*s: %.*s\n", int(title.size()), title.data(), int(text.size()), text.data());
  }
  void end_program() override { std::exit(1); }
};

// The time of one draw of a whole 512 box by the engine, as ASM_Rotate's AutoDraw does it.
double time_box_draw() {
  DrawBench form;
  form.load();
  ReportingHost host;
  effects::PictureBoxBinding binding(form.box());
  effects::PictureEngine engine(host);
  engine.bind(binding);
  if (!engine.bound()) return 0;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kDrawRepeats; ++i) engine.ShowBuffer(effects::BufferIndex::WorkBuffer);
  return milliseconds(Clock::now() - start) / kDrawRepeats;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: saver_bench [--seconds S (default 10)] [--frames N (2 or more)] [--nearest] "
                         "[--unpaced] [--wait-alone]\n");
    return 2;
  }
  if (options.wait_alone) {
    wait_alone(options);
    return 0;
  }
  const settings::SettingsRecord settings{kSpeed, kCount, std::int16_t(options.anti_alias ? 1 : 0), options.anti_alias};
  test_support::UntouchedSystem session;
  FrameTimer timer(options, frames_per_run());
  saver::SaverTuning tuning;
  tuning.fixed_side = kSide;
  tuning.probe = &timer;
  if (!options.paced) tuning.frame_period = std::chrono::microseconds(0);
  {
    saver::Vortelo_S saver(settings, session, tuning);
    saver.load();
    timer.watch(saver.hwnd());
    runtime::run_message_loop();
  }
  timer.print(time_box_draw());
  return 0;
}
