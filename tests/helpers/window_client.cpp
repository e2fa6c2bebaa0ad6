// window_client CAPTION [WIDTH HEIGHT]
// Prints "x y width height": the client area, in screen pixels, of the top-level window
// with exactly this caption that has a menu bar (a program's main window, not one of
// its message boxes of the same title), after giving the window the outer size WIDTH x
// HEIGHT when they are given, as a user dragging its frame would. Exits with 1 when there
// is no such window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Search {
  const wchar_t* caption;
  HWND found = nullptr;
};

BOOL CALLBACK check(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<Search*>(lparam);
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  if (IsWindowVisible(window) && GetMenu(window) && lstrcmpW(caption, search->caption) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 && argc != 4) return 2;
  Search search{argv[1]};
  EnumWindows(check, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return 1;
  if (argc == 4) {
    // Sent, not posted: the window has its new size when this returns.
    SetWindowPos(search.found, nullptr, 0, 0, _wtoi(argv[2]), _wtoi(argv[3]), SWP_NOMOVE | SWP_NOZORDER);
  }
  RECT client{};
  GetClientRect(search.found, &client);
  POINT origin{0, 0};
  ClientToScreen(search.found, &origin);
  std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
  return 0;
}
