// post_close CAPTION
// Posts WM_CLOSE to the top-level window with exactly this caption, as the system does when
// it closes a program's window from outside. Exits with 1 when there is no such window.
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const HWND window = FindWindowW(nullptr, argv[1]);
    return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
