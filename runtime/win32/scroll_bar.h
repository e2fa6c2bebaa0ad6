#pragma once
// A vertical scroll bar over the system control.
//
// Its minimum end (top) may hold the larger number: with min 20 and max 1 the up arrow
// raises the value. The arrows move by small_change, the track by large_change. Setting a
// value outside the range between the two ends throws std::out_of_range and the value
// stays; a value that changes, from code or from the user, raises on_change.
#include <windows.h>

#include <functional>

#include "runtime/win32/controls.h"
#include "runtime/win32/notification_target.h"

namespace runtime {

struct ScrollBarLook {
  Place place;  // in the container's client area
  int min = 0, max = 32767;
  int small_change = 1, large_change = 1;
  int value = 0;
};

class VScrollBar : private NotificationTarget {
 public:
  explicit VScrollBar(ScrollBarLook look);
  ~VScrollBar();
  VScrollBar(const VScrollBar&) = delete;
  VScrollBar& operator=(const VScrollBar&) = delete;

  void create_in(const Container& parent);
  HWND hwnd() const { return hwnd_; }

  int value() const { return value_; }
  void set_value(int value);
  int min() const { return look_.min; }
  int max() const { return look_.max; }

  std::function<void()> on_change;

 private:
  LRESULT notified(UINT message, WPARAM wparam) override;
  int position_of(int value) const;  // 0 at the top
  int value_at(int position) const;
  int span() const;
  void change_to(int value);

  ScrollBarLook look_;
  int value_;
  HWND hwnd_ = nullptr;
};

}  // namespace runtime
