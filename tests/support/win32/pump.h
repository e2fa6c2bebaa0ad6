#pragma once
// Message pumping for tests that wait on real windows: bounded, never a hang.
#include <windows.h>

#include <functional>

namespace test_support {

// Dispatches messages until `done` holds or `timeout_ms` has passed; returns `done()`.
inline bool pump_until(const std::function<bool()>& done, DWORD timeout_ms = 5000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeout_ms) return done();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;  // a form's last-window quit: not ours to act on
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

// Drops a WM_QUIT that a test's last form posted, and tells whether there was one.
inline bool take_quit_message() {
  MSG message;
  return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

}  // namespace test_support
