#include "preview/win32/preview_window.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "resources/resource_names.h"
#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"
#include "runtime/win32/place.h"
#include "runtime/win32/program.h"

namespace preview {
namespace {

runtime::FormLook preview_look() {
  runtime::FormLook look;
  look.caption = L"Preview Window";
  look.border = false;
  look.control_box = false;
  look.in_taskbar = false;
  look.back_color = RGB(0, 0, 0);
  look.place = runtime::twips(5190, 3525, 2520, 1920);  // the design place; the set-up replaces it
  return look;
}

struct HostPane {
  HWND HostWindow;
  int width, height;  // pixels
};

// The pane the command line names, or none when it names no usable one. The first three
// characters (a slash or dash, the letter, a separator) are passed over whatever they are.
std::optional<HostPane> host_pane(std::wstring_view command_line) {
  try {
    const auto after_switch = command_line.substr(std::min<std::size_t>(3, command_line.size()));
    const auto number = runtime::to_int32(runtime::leading_number(after_switch));
    // Handles are 32-bit values, sign-extended in a 64-bit program.
    const auto HostWindow = reinterpret_cast<HWND>(static_cast<LONG_PTR>(number));
    if (!HostWindow || !IsWindow(HostWindow)) return std::nullopt;
    RECT pane{};
    GetWindowRect(HostWindow, &pane);
    const HostPane found{HostWindow, pane.right - pane.left, pane.bottom - pane.top};
    // The pane's size is a design size, in twips, and has to fit one.
    runtime::to_int16(runtime::twips_x(found.width).value);
    runtime::to_int16(runtime::twips_y(found.height).value);
    return found;
  } catch (const runtime::ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

// Img_Prev: at 0, 0 with its design size of 2280 x 1680 twips, in pixels.
Vortelo_R::Vortelo_R() : Form(preview_look()), Img_Prev({runtime::pixels(0, 0, 152, 112)}) {}

void Vortelo_R::on_load() {
  Img_Prev.create_in(*this);
  // A sample picture missing from the resources, or one they cannot decode, leaves the box empty.
  runtime::run_step([this] {
    Img_Prev.set_picture(std::make_shared<const runtime::StoredPicture>(
        runtime::StoredPicture::from_resource(runtime::instance(), kSamplePictureResource)));
  });
}

bool set_up_preview(std::wstring_view command_line, Vortelo_R& window) {
  const std::optional<HostPane> pane = host_pane(command_line);
  if (!pane) return false;
  window.load();
  if (!window.loaded()) return false;
  const HWND preview = window.hwnd();
  SetWindowLongW(preview, GWL_STYLE, GetWindowLongW(preview, GWL_STYLE) | WS_CHILD);
  SetParent(preview, pane->HostWindow);
  window.move(runtime::Place(0, 0, pane->width, pane->height));  // covers the pane exactly
  window.Img_Prev.resize(runtime::Pixels(pane->width), runtime::Pixels(pane->height));
  window.Img_Prev.move(runtime::Pixels(0), runtime::Pixels(0));
  window.show();
  return true;
}

}  // namespace preview
