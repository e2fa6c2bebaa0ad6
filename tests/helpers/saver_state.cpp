// saver_state [FILE]
// Prints what any process can see of the system's screen-saver state, one name=value
// line each, to FILE or to stdout:
//   screen_saver_running  SPI_GETSCREENSAVERRUNNING (1 while a saver says it runs)
//   screen_saver_active   SPI_GETSCREENSAVEACTIVE
//   cursor_hidden         1 when the pointer is hidden (GetCursorInfo; only the
//                         foreground process's show count decides this)
// A value that cannot be read prints as "error".
#include <windows.h>

#include <cstdio>

namespace {

void print_flag(const char* name, UINT action)
{
    BOOL value = FALSE;
    if (SystemParametersInfoW(action, 0, &value, 0))
        std::printf("%s=%d\n", name, value ? 1 : 0);
    else
        std::printf("%s=error\n", name);
}

void print_cursor_hidden()
{
    CURSORINFO info{};
    info.cbSize = sizeof info;
    if (GetCursorInfo(&info))
        std::printf("cursor_hidden=%d\n", (info.flags & CURSOR_SHOWING) ? 0 : 1);
    else
        std::printf("cursor_hidden=error\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 2)
        return 2;
    if (argc == 2 && !_wfreopen(argv[1], L"w", stdout))
        return 1;
    print_flag("screen_saver_running", SPI_GETSCREENSAVERRUNNING);
    print_flag("screen_saver_active", SPI_GETSCREENSAVEACTIVE);
    print_cursor_hidden();
    return std::fclose(stdout) == 0 ? 0 : 1;
}
