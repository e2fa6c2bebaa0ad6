/*
 * Drains the thread's message queue without waiting, and shows modal message boxes.
 */
#include "runtime/win32/events.h"

#include <string>

namespace runtime {

void do_events() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(int(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void message_box(std::wstring_view text, std::wstring_view title, MessageIcon icon) {
  // The copies add the terminating null that a string view need not have.
  MessageBoxW(GetActiveWindow(), std::wstring(text).c_str(), std::wstring(title).c_str(),
              MB_OK | static_cast<UINT>(icon));
}

}  // namespace runtime
