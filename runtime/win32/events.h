#pragma once
// Yielding to the message loop, and message boxes.
#include <windows.h>

#include <string_view>

namespace runtime {

// Handles every pending window message, then returns. A WM_QUIT met on the way is put
// back for the outer loop.
void do_events();

enum class MessageIcon : UINT { Error = MB_ICONERROR, Information = MB_ICONINFORMATION };

// A message box with an OK button, owned by the active window.
void message_box(std::wstring_view text, std::wstring_view title, MessageIcon icon);

}  // namespace runtime
