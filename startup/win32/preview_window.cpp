#include "startup/win32/preview_window.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "resources/resource_names.h"
#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"
#include "runtime/win32/program.h"
#include "runtime/win32/screen.h"

namespace startup {
namespace {

runtime::FormLook preview_look() {
  runtime::FormLook look;
  look.caption = L"Preview Window";
  look.border = false;
  look.control_box = false;
  look.in_taskbar = false;
  look.back_color = RGB(0, 0, 0);
  look.left = 5190;  // the design place and size; the set-up replaces both
  look.top = 3525;
  look.width = 2520;
  look.height = 1920;
  return look;
}

struct HostPane {
  HWND HostWindow;
  std::int16_t width_twips;
  std::int16_t height_twips;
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
    return HostPane{HostWindow, runtime::to_int16(runtime::screen_scale().twips_x(pane.right - pane.left)),
                    runtime::to_int16(runtime::screen_scale().twips_y(pane.bottom - pane.top))};
  } catch (const runtime::ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

// Img_Prev: at 0, 0 with its design size of 2280 x 1680 twips, in the form's pixels.
Vortelo_R::Vortelo_R() : Form(preview_look()), Img_Prev({0, 0, 152, 112}) {}

void Vortelo_R::on_load() {
  Img_Prev.create_in(*this);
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
  window.move(0, 0, pane->width_twips, pane->height_twips);  // covers the pane exactly
  window.Img_Prev.resize(runtime::screen_scale().pixels_x(pane->width_twips),
                         runtime::screen_scale().pixels_y(pane->height_twips));
  window.Img_Prev.move(0, 0);
  window.show();
  return true;
}

}  // namespace startup
