// clsASMpic's picture file and colour dialogs.
#include <windows.h>
#include <commdlg.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "effects/win32/dialog_paths.h"
#include "effects/win32/file_dialog_record.h"
#include "effects/win32/picture_effects.h"
#include "runtime/win32/events.h"
#include "runtime/win32/picture_file.h"
#include "runtime/win32/program.h"
#include "runtime/win32/surface_window.h"

namespace effects {
namespace {

using namespace std::string_view_literals;

// Description and pattern pairs, each text ended by a character 0, and one more at the end.
// The literals' own lengths keep the inner characters 0.
constexpr std::wstring_view open_filter =
    L"Pictures (*.bmp *.gif *.jpg *.wmf *.ico *.cur)\0*.bmp;*.gif;*.jpg;*.wmf;*.ico;*.cur\0"
    L"All Files (*.*)\0*.*\0\0"sv;
constexpr std::wstring_view save_filter = L"Pictures (*.bmp)\0*.bmp\0\0"sv;

static_assert(sizeof(void*) != 4 || sizeof(CHOOSECOLORW) == 36, "the 36-byte CHOOSECOLOR");

HWND holding_form(const runtime::PictureBox& box) { return GetAncestor(box.hwnd(), GA_ROOT); }

// The holding form shows the hourglass while the new picture is bound and drawn, and its
// own pointer again afterwards, however the binding ends. Only that form's pointer
// changes: the rest of the program keeps its own.
class FormHourglass {
 public:
  explicit FormHourglass(HWND form) : form_(dynamic_cast<runtime::SurfaceWindow*>(runtime::WindowBase::of(form))) {
    if (!form_) return;
    own_ = form_->pointer();
    show(LoadCursorW(nullptr, IDC_WAIT));
  }
  ~FormHourglass() {
    if (form_) show(own_);
  }
  FormHourglass(const FormHourglass&) = delete;
  FormHourglass& operator=(const FormHourglass&) = delete;

 private:
  // The binding handles no messages, so a pointer already over the form is changed now.
  void show(HCURSOR pointer) {
    form_->set_pointer(pointer);
    POINT at{};
    if (GetCursorPos(&at) && WindowFromPoint(at) == form_->hwnd()) {
      SendMessageW(form_->hwnd(), WM_SETCURSOR, WPARAM(form_->hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
  }

  runtime::SurfaceWindow* form_;
  HCURSOR own_ = nullptr;
};

std::wstring caption_of(HWND form) {
  std::wstring caption(std::size_t(GetWindowTextLengthW(form)) + 1, L'\0');
  caption.resize(std::size_t(GetWindowTextW(form, caption.data(), int(caption.size()))));
  return caption;
}

std::wstring_view title_or(std::wstring_view caption, std::wstring_view otherwise) {
  return caption.empty() ? otherwise : caption;
}

// Shows a file dialog (GetOpenFileNameW or GetSaveFileNameW) owned by `form` and gives
// the whole file buffer as the dialog left it, or nothing when the user cancelled.
std::optional<std::wstring> ask_for_file(BOOL(WINAPI* show)(OPENFILENAMEW*), HWND form, std::wstring_view title,
                                         std::wstring_view filter) {
  FileDialogRecord record(form, title, filter);
  if (!show(record.get())) return std::nullopt;
  return std::wstring(record.file_text());
}

}  // namespace

void clsASMpic::dialogShowOpen(std::wstring_view Caption) {
  if (engine_.CheckPicture()) return;
  runtime::PictureBox& box = box_->box();
  const HWND form = holding_form(box);
  const auto typed = ask_for_file(GetOpenFileNameW, form, title_or(Caption, L"Load a Picture file"), open_filter);
  if (!typed) return;
  try {
    box.set_visible(false);
    box.set_picture(runtime::load_picture_file(opened_path(*typed)));
    const FormHourglass hourglass(form);
    PictureBox(box);
    InvalidateRect(form, nullptr, FALSE);
    UpdateWindow(form);
  } catch (const std::exception&) {
    box.set_visible(true);
    runtime::message_box(L"Error loading picture file", caption_of(form), runtime::MessageIcon::Error);
  }
}

void clsASMpic::dialogShowSave(std::wstring_view Caption) {
  if (engine_.CheckPicture()) return;
  const HWND form = holding_form(box_->box());
  const auto typed = ask_for_file(GetSaveFileNameW, form, title_or(Caption, L"Save Picture file"), save_filter);
  if (!typed) return;
  try {
    runtime::save_picture_file(box_->box().surface().bitmap(), saved_path(*typed));
  } catch (const std::exception&) {
    runtime::message_box(L"Error saving picture file", caption_of(form), runtime::MessageIcon::Error);
  }
}

std::int32_t clsASMpic::dialogChoseColor() {
  if (engine_.CheckPicture()) return 0;
  if (!CustomColors) CustomColors.emplace();  // sixteen black entries
  // The dialog works on a copy: a cancelled dialog leaves the custom colours as they were.
  std::array<COLORREF, 16> offered = *CustomColors;
  CHOOSECOLORW record{};
  record.lStructSize = sizeof record;
  record.hwndOwner = holding_form(box_->box());
  record.hInstance = reinterpret_cast<HWND>(runtime::instance());
  record.rgbResult = 0;
  record.lpCustColors = offered.data();
  record.Flags = 0;
  if (!ChooseColorW(&record)) return -1;
  *CustomColors = offered;
  return std::int32_t(record.rgbResult);
}

}  // namespace effects
