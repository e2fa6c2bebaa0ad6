#pragma once
// Most handlers treat each statement on its own: a step that fails is skipped, the next
// step runs, and nothing is reported. Every such step passes through run_step, so this
// rule lives in one place instead of a try/catch around every statement.
#include <exception>

namespace runtime {

template <class Step>
void run_step(Step&& step) noexcept {
  try {
    step();
  } catch (const std::exception&) {
    // Skipped on purpose: the caller's next step runs.
  }
}

// The same, with `recovery` run in place of what a failed step left undone.
template <class Step, class Recovery>
void run_step_or(Step&& step, Recovery&& recovery) noexcept {
  try {
    step();
  } catch (const std::exception&) {
    run_step(recovery);
  }
}

}  // namespace runtime
