// password.cpl stand-in: the 9x family's screen saver password check, answered by the test.
//
// Both files lie beside this library, so a test that installs it knows where to look:
//   password_answer.txt  read at every call: "1" lets the user pass; anything else, or no
//                        file, refuses (as a cancelled password dialog does). A number of
//                        milliseconds after a blank ("0 800") makes the answer come that
//                        late, with window messages handled meanwhile and the owner
//                        disabled, as the real dialog's modal loop does.
//   password_calls.txt   one line appended per call:
//                          owner=<caption> cursor_count=<show count> painted=<count>
//                        the show count being the calling process's ShowCursor count, and
//                        painted the number of WM_PAINT messages that the owner and its
//                        child windows handled while the answer was pending
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::wstring beside_this_library(const wchar_t* name)
{
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&beside_this_library), &library);
    wchar_t path[MAX_PATH] = {};
    const std::wstring file(path, GetModuleFileNameW(library, path, MAX_PATH));
    return file.substr(0, file.rfind(L'\\') + 1) + name;
}

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring caption_of(HWND window)
{
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    return caption;
}

// The count cannot be read directly; hiding and showing once more gives it back unchanged.
int cursor_show_count()
{
    ShowCursor(FALSE);
    return ShowCursor(TRUE);
}

struct Answer {
    bool pass = false;
    DWORD delay_ms = 0;
};

Answer read_answer()
{
    Answer answer;
    FILE* file = _wfopen(beside_this_library(L"password_answer.txt").c_str(), L"rb");
    if (!file)
        return answer;
    char text[32] = {};
    std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    answer.pass = text[0] == '1';
    answer.delay_ms = DWORD(std::strtoul(text + 1, nullptr, 10));
    return answer;
}

HWND g_owner = nullptr;
int g_painted = 0;

// Counts the paints of the owner's windows, however they are sent.
LRESULT CALLBACK count_paints(int code, WPARAM wparam, LPARAM lparam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && message->message == WM_PAINT &&
        (message->hwnd == g_owner || IsChild(g_owner, message->hwnd)))
        ++g_painted;
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// A modal loop of the given length, as a dialog waiting for the user runs.
void wait_as_a_dialog(HWND owner, DWORD delay_ms)
{
    g_owner = owner;
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, count_paints, nullptr, GetCurrentThreadId());
    EnableWindow(owner, FALSE);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < delay_ms) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    EnableWindow(owner, TRUE);
    UnhookWindowsHookEx(hook);
}

void record_call(HWND owner)
{
    FILE* file = _wfopen(beside_this_library(L"password_calls.txt").c_str(), L"ab");
    if (!file)
        return;
    std::fprintf(file, "owner=%s cursor_count=%d painted=%d\n", utf8(caption_of(owner)).c_str(), cursor_show_count(),
                 g_painted);
    std::fclose(file);
}

}  // namespace

extern "C" BOOL WINAPI VerifyScreenSavePwd(HWND owner)
{
    const Answer answer = read_answer();
    g_painted = 0;
    if (answer.delay_ms)
        wait_as_a_dialog(owner, answer.delay_ms);
    record_call(owner);
    return answer.pass ? TRUE : FALSE;
}
