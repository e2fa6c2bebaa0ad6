// password.cpl stand-in: the 9x family's screen saver password check, answered by the test.
//
// Both files lie beside this library, so a test that installs it knows where to look:
//   password_answer.txt  read at every call: "1" lets the user pass; anything else, or no
//                        file, refuses (as a cancelled password dialog does)
//   password_calls.txt   one line appended per call:
//                          owner=<caption of the window passed> cursor_count=<show count>
//                        the show count being the calling process's ShowCursor count
#include <windows.h>

#include <cstdio>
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

bool answer_is_pass()
{
    FILE* file = _wfopen(beside_this_library(L"password_answer.txt").c_str(), L"rb");
    if (!file)
        return false;
    const bool pass = std::fgetc(file) == '1';
    std::fclose(file);
    return pass;
}

void record_call(HWND owner)
{
    FILE* file = _wfopen(beside_this_library(L"password_calls.txt").c_str(), L"ab");
    if (!file)
        return;
    std::fprintf(file, "owner=%s cursor_count=%d\n", utf8(caption_of(owner)).c_str(), cursor_show_count());
    std::fclose(file);
}

}  // namespace

extern "C" BOOL WINAPI VerifyScreenSavePwd(HWND owner)
{
    record_call(owner);
    return answer_is_pass() ? TRUE : FALSE;
}
