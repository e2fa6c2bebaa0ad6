#pragma once
// System controls (the scroll bar) tell their parent what happened to them; the parent
// hands each notification (WM_VSCROLL, WM_HSCROLL, WM_COMMAND) to the wrapper that owns the
// child it came from. A wrapper registers itself on its child window.
#include <windows.h>

namespace runtime {

class NotificationTarget {
 public:
  // Ties the wrapper to its child window; the tie ends with untie or the window.
  void tie(HWND child);
  void untie(HWND child);
  static NotificationTarget* of(HWND child);

  virtual LRESULT notified(UINT message, WPARAM wparam) = 0;

 protected:
  ~NotificationTarget() = default;
};

}  // namespace runtime
