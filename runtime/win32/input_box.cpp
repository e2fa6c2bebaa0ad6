/*
 * Builds a small dialog in memory and runs it modally to get one line of text. input_box() lays
 * out the template and passes a PromptState as the dialog's creation parameter; prompt_procedure
 * keeps that pointer with the dialog, fills the field from it and, on OK, writes the field's text
 * back. Template and state are locals of input_box(), which is enough because the call returns
 * only once the dialog has ended.
 */
#include "runtime/win32/input_box.h"

#include <windows.h>

#include <vector>

#include "runtime/win32/program.h"

namespace runtime {
namespace {

constexpr int field_id = 100;
constexpr WORD button_class = 0x0080, edit_class = 0x0081, static_class = 0x0082;

struct PromptState {
  std::wstring text;
};

// An in-memory dialog template: words, items aligned to four bytes.
class DialogTemplate {
 public:
  // `items` must equal the number of add() calls that follow, as the system reads that many. The
  // font's size and face come after the title because DS_SETFONT announces them.
  DialogTemplate(std::wstring_view title, short width, short height, WORD items) {
    put_dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT);
    put_dword(0);
    words_.push_back(items);
    for (const short value : {short(0), short(0), width, height}) words_.push_back(WORD(value));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    put_text(title);
    words_.push_back(8);  // points
    put_text(L"MS Shell Dlg");
  }

  void add(WORD kind, DWORD style, short x, short y, short width, short height, WORD id,
           std::wstring_view text) {
    // Each item starts on a DWORD boundary: after 27 words one zero word is added and the item
    // begins at word 28.
    if (words_.size() % 2) words_.push_back(0);
    put_dword(WS_CHILD | WS_VISIBLE | style);
    put_dword(0);
    for (const short value : {x, y, width, height}) words_.push_back(WORD(value));
    words_.push_back(id);
    // 0xFFFF says that the next word is a predefined class number, not the start of a class name.
    words_.push_back(0xFFFF);
    words_.push_back(kind);
    put_text(text);
    words_.push_back(0);  // no creation data
  }

  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void put_dword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void put_text(std::wstring_view text) {
    words_.insert(words_.end(), text.begin(), text.end());
    words_.push_back(0);
  }

  std::vector<WORD> words_;  // a vector of WORD is aligned for the DWORDs read from it
};

INT_PTR CALLBACK prompt_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      const auto* state = reinterpret_cast<const PromptState*>(lparam);
      const HWND field = GetDlgItem(dialog, field_id);
      SetWindowTextW(field, state->text.c_str());
      SendMessageW(field, EM_SETSEL, 0, -1);
      SetFocus(field);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        auto* state = reinterpret_cast<PromptState*>(GetWindowLongPtrW(dialog, DWLP_USER));
        const HWND field = GetDlgItem(dialog, field_id);
        // One more than the length, for the terminator GetWindowTextW writes; resizing to the
        // count it returns drops it again. "abc" takes 4, then 3. An empty field gives an empty
        // string, not nullopt.
        state->text.assign(std::size_t(GetWindowTextLengthW(field)) + 1, L'\0');
        state->text.resize(std::size_t(GetWindowTextW(field, state->text.data(), int(state->text.size()))));
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<std::wstring> input_box(std::wstring_view prompt, std::wstring_view title,
                                      std::wstring_view default_text) {
  DialogTemplate layout(title, 220, 76, 4);
  layout.add(static_class, SS_LEFT, 7, 7, 206, 20, WORD(-1), prompt);
  layout.add(edit_class, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 30, 206, 14, field_id, L"");
  layout.add(button_class, BS_DEFPUSHBUTTON | WS_TABSTOP, 109, 52, 50, 14, IDOK, L"OK");
  layout.add(button_class, BS_PUSHBUTTON | WS_TABSTOP, 163, 52, 50, 14, IDCANCEL, L"Cancel");
  PromptState state{std::wstring(default_text)};
  const INT_PTR ended = DialogBoxIndirectParamW(instance(), layout.get(), GetActiveWindow(), prompt_procedure,
                                                reinterpret_cast<LPARAM>(&state));
  // Esc and the close box arrive as IDCANCEL too; a dialog that could not be created returns 0 or
  // -1 and so also gives nothing.
  if (ended != IDOK) return std::nullopt;
  return state.text;
}

}  // namespace runtime
