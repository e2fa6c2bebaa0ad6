/*
 * Runs a top-level window from creation to destruction. Showing a form loads it first, and loading
 * creates the window, counts it and runs the load handler. Unloading runs the unload handler and
 * then destroys the window. A count shared by all forms ends the message loop when the last
 * counted one is gone.
 */
#include "runtime/win32/form.h"

#include <utility>

#include "runtime/portable/step.h"
#include "runtime/win32/program.h"

namespace runtime {
namespace {

int live_form_count = 0;

}  // namespace

Form::Form(FormLook look) : SurfaceWindow(look.back_color), look_(std::move(look)) {}

Form::~Form() {
  // A form destroyed with the program ends without its unload handler.
  destroy();
}

void Form::load() {
  if (exists()) return;
  DWORD style = WS_CLIPCHILDREN;
  if (look_.border) {
    style |= WS_CAPTION | WS_BORDER;
    if (look_.control_box) style |= WS_SYSMENU;
  } else {
    style |= WS_POPUP;
  }
  DWORD ex_style = look_.in_taskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
  if (look_.topmost) ex_style |= WS_EX_TOPMOST;
  const Place& at = look_.place;
  RECT outer{0, 0, at.width, at.height};
  // With inner_size the given width and height are the client area, so the frame is added around
  // them; left and top stay as given.
  if (look_.inner_size) AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  create(ex_style, style, look_.caption.c_str(), nullptr, at.left, at.top, outer.right - outer.left,
         outer.bottom - outer.top);
  if (!exists()) return;
  set_key_preview(hwnd(), look_.key_preview);
  // Counted before on_load, so a form that unloads itself there still balances the count.
  ++live_form_count;
  counted_ = true;
  on_load();
}

void Form::show() {
  load();
  if (!exists()) return;
  // Size messages sent during this call find shown_ still false, so the first on_resize comes from
  // the step below.
  ShowWindow(hwnd(), SW_SHOW);
  // A resize handler that fails leaves the form shown as it is.
  if (!std::exchange(shown_, true)) run_step([this] { on_resize(); });
  UpdateWindow(hwnd());
}

void Form::show_modal() {
  show();
  MSG message;
  while (exists() && IsWindowVisible(hwnd())) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // Zero means WM_QUIT, posted again so that the outer loop ends too; -1 is an error and just
    // leaves.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(int(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Form::unload() {
  if (!exists()) return;
  // The handler runs while the window still exists.
  on_unload();
  destroy();
}

void Form::move(const Place& place) {
  if (exists()) MoveWindow(hwnd(), place.left, place.top, place.width, place.height, TRUE);
}

void Form::move_to(int left, int top) {
  if (exists()) SetWindowPos(hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Form::window_rect() const {
  RECT rect{};
  if (hwnd()) GetWindowRect(hwnd(), &rect);
  return rect;
}

int Form::live_forms() { return live_form_count; }

void Form::set_icon(HICON icon) {
  if (!exists()) return;
  SendMessageW(hwnd(), WM_SETICON, ICON_BIG, LPARAM(icon));
  SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, LPARAM(icon));
}

std::optional<LRESULT> Form::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      unload();
      return 0;
    case WM_ENDSESSION:
      // A zero wparam means the session is not ending after all.
      if (wparam) restore_system_state();
      return 0;
    case WM_SIZE: {
      const auto result = SurfaceWindow::handle(message, wparam, lparam);
      if (shown_) run_step([this] { on_resize(); });
      return result;
    }
    default:
      return SurfaceWindow::handle(message, wparam, lparam);
  }
}

void Form::on_destroyed() {
  shown_ = false;
  // Only a form that load() counted may lower the count.
  if (!counted_) return;
  counted_ = false;
  if (--live_form_count == 0) PostQuitMessage(0);
}

}  // namespace runtime
