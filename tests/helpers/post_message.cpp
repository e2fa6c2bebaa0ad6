// post_message CAPTION close|endsession|key
// Posts a message to the top-level window with exactly this caption, as the system does
// from outside: WM_CLOSE when it closes the window, WM_ENDSESSION (ending) when the user
// logs off, and WM_KEYDOWN of the space bar, a key that reaches the window wherever its
// thread next looks for messages. Exits with 1 when there is no such window, 2 on a bad
// command line.
#include <windows.h>

#include <string_view>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring_view message = argv[2];
  const HWND window = FindWindowW(nullptr, argv[1]);
  if (!window) return 1;
  if (message == L"close") return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if (message == L"endsession") return PostMessageW(window, WM_ENDSESSION, TRUE, 0) ? 0 : 1;
  if (message == L"key") return PostMessageW(window, WM_KEYDOWN, VK_SPACE, 1) ? 0 : 1;
  return 2;
}
