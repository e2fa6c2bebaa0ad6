// caption_window CAPTION
// Shows a visible top-level window with the given caption until it is closed or killed.
// The tests use it to stand in for another program's window (the single-instance check
// looks for windows by caption only). The wide API keeps Japanese captions intact under
// any code page.
#include <windows.h>

namespace {

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = L"CaptionWindow";
    if (!RegisterClassW(&window_class))
        return 1;
    // Bottom-right corner, small: it stays out of the way of pictures a test may capture.
    const int width = 240;
    const int height = 80;
    const HWND window = CreateWindowExW(0, window_class.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        GetSystemMetrics(SM_CXSCREEN) - width, GetSystemMetrics(SM_CYSCREEN) - height,
                                        width, height, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
