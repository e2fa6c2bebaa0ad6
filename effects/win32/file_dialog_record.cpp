/*
 * Prepares the structure a file dialog reads and writes, pointing it at strings the object owns,
 * so the object has to outlive the dialog call and its strings must not be reallocated.
 */
#include "effects/win32/file_dialog_record.h"

#include <cstddef>

#include "runtime/win32/program.h"

namespace effects {
namespace {

constexpr DWORD buffer_characters = 255;

// OPENFILENAME up to lpTemplateName: the form before Windows 2000 added its fields.
constexpr DWORD record_bytes = offsetof(OPENFILENAMEW, lpTemplateName) + sizeof(OPENFILENAMEW::lpTemplateName);
static_assert(sizeof(void*) != 4 || record_bytes == 76, "the 76-byte OPENFILENAME");

// 254 blanks and the 0 make the 255 characters announced in nMaxFile and nMaxFileTitle, which
// keeps the dialog's writing inside the strings.
std::wstring blank_buffer() { return std::wstring(buffer_characters - 1, L' ') + L'\0'; }

}  // namespace

FileDialogRecord::FileDialogRecord(HWND owner, std::wstring_view title, std::wstring_view filter)
    : title_(title), filter_(filter), file_(blank_buffer()), file_title_(blank_buffer()) {
  record_.lStructSize = record_bytes;
  record_.hwndOwner = owner;
  record_.hInstance = runtime::instance();
  record_.lpstrFilter = filter_.c_str();
  record_.nFilterIndex = 0;
  record_.lpstrFile = file_.data();
  record_.nMaxFile = buffer_characters;
  record_.lpstrFileTitle = file_title_.data();
  record_.nMaxFileTitle = buffer_characters;
  record_.lpstrTitle = title_.c_str();
  record_.Flags = 0;
}

}  // namespace effects
