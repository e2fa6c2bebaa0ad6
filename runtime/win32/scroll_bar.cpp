/*
 * Keeps a value and mirrors it in a system scroll bar control. The control works in positions from
 * 0 at the top to span(), and position_of and value_at translate, so either end may hold the
 * larger number. User actions arrive in notified, code calls set_value, and both end in change_to,
 * which alone updates the value, moves the thumb and raises on_change.
 */
#include "runtime/win32/scroll_bar.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "runtime/portable/step.h"
#include "runtime/win32/program.h"

namespace runtime {

VScrollBar::VScrollBar(ScrollBarLook look) : look_(look), value_(look.value) {}

VScrollBar::~VScrollBar() {
  if (!hwnd_) return;
  // The tie is undone while the handle still names a living window.
  untie(hwnd_);
  DestroyWindow(hwnd_);
}

void VScrollBar::create_in(const Container& parent) {
  if (hwnd_) return;
  const Place& at = look_.place;
  hwnd_ = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_VERT, at.left, at.top, at.width, at.height,
                          parent.container_hwnd(), nullptr, instance(), nullptr);
  if (!hwnd_) return;
  tie(hwnd_);
  // The range comes first, because the system holds a position within the range in force.
  SetScrollRange(hwnd_, SB_CTL, 0, span(), FALSE);
  SetScrollPos(hwnd_, SB_CTL, position_of(value_), TRUE);
}

int VScrollBar::span() const { return std::abs(look_.max - look_.min); }
// With min 20 and max 1, value 18 is position 2, and value_at(2) gives 18 again.
int VScrollBar::position_of(int value) const { return look_.min <= look_.max ? value - look_.min : look_.min - value; }
int VScrollBar::value_at(int position) const {
  // A step past an end stops at it: position 0 less 1 becomes 0, change_to sees the same value and
  // no change is raised.
  position = std::clamp(position, 0, span());
  return look_.min <= look_.max ? look_.min + position : look_.min - position;
}

void VScrollBar::set_value(int value) {
  if (value < std::min(look_.min, look_.max) || value > std::max(look_.min, look_.max)) {
    throw std::out_of_range("scroll bar value out of range");
  }
  change_to(value);
}

// The value and thumb are updated before the handler runs, so the handler reads the new value.
// Setting the same value again returns at once, which also ends a handler that sets its own bar to
// the value it already has.
void VScrollBar::change_to(int value) {
  if (value == value_) return;
  value_ = value;
  if (hwnd_) SetScrollPos(hwnd_, SB_CTL, position_of(value_), TRUE);
  if (on_change) run_step(on_change);  // the value stands even when its handler fails
}

LRESULT VScrollBar::notified(UINT message, WPARAM wparam) {
  if (message != WM_VSCROLL) return 0;
  const int position = position_of(value_);
  switch (LOWORD(wparam)) {
    case SB_LINEUP: change_to(value_at(position - look_.small_change)); break;
    case SB_LINEDOWN: change_to(value_at(position + look_.small_change)); break;
    case SB_PAGEUP: change_to(value_at(position - look_.large_change)); break;
    case SB_PAGEDOWN: change_to(value_at(position + look_.large_change)); break;
    case SB_TOP: change_to(value_at(0)); break;
    case SB_BOTTOM: change_to(value_at(span())); break;
    case SB_THUMBPOSITION: change_to(value_at(HIWORD(wparam))); break;
    // Other codes, among them SB_THUMBTRACK during a drag, change nothing; the value follows when
    // the thumb is released.
    default: break;
  }
  return 0;
}

}  // namespace runtime
