#include "runtime/win32/screen_pointer.h"

namespace runtime {
namespace {

MousePointer current = MousePointer::Default;

// Lets the window under the mouse choose its pointer again, as if the mouse had moved.
void ask_window_under_mouse() {
  POINT at{};
  if (!GetCursorPos(&at)) return;
  const HWND under = WindowFromPoint(at);
  if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return;
  const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(under, WM_SETCURSOR, WPARAM(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

}  // namespace

void set_screen_mouse_pointer(MousePointer pointer) {
  current = pointer;
  if (const HCURSOR forced = forced_cursor()) {
    SetCursor(forced);
  } else {
    ask_window_under_mouse();
  }
}

MousePointer screen_mouse_pointer() { return current; }

HCURSOR forced_cursor() {
  return current == MousePointer::Hourglass ? LoadCursorW(nullptr, IDC_WAIT) : nullptr;
}

}  // namespace runtime
