#include "runtime/win32/mouse.h"

#include <windowsx.h>

#include "runtime/portable/step.h"

namespace runtime {
namespace {

int buttons_of(WPARAM wparam) {
  return (wparam & MK_LBUTTON ? kLeftButton : 0) | (wparam & MK_RBUTTON ? kRightButton : 0) |
         (wparam & MK_MBUTTON ? kMiddleButton : 0);
}

int shift_now() {
  const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return (down(VK_SHIFT) ? kShiftKey : 0) | (down(VK_CONTROL) ? kCtrlKey : 0) | (down(VK_MENU) ? kAltKey : 0);
}

}  // namespace

void MouseHandlers::deliver(MouseAction action, const MouseEvent& event) const {
  const auto& handler = action == MouseAction::Down ? on_mouse_down
                        : action == MouseAction::Move ? on_mouse_move
                                                      : on_mouse_up;
  if (handler) run_step([&] { handler(event); });
}

std::optional<MouseMessage> mouse_message(UINT message, WPARAM wparam, LPARAM lparam) {
  MouseMessage result{MouseAction::Move, {0, shift_now(), GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}};
  switch (message) {
    case WM_MOUSEMOVE:
      result.event.button = buttons_of(wparam);
      return result;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      result.action = MouseAction::Down;
      result.event.button = kLeftButton;
      return result;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      result.action = MouseAction::Down;
      result.event.button = kRightButton;
      return result;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      result.action = MouseAction::Down;
      result.event.button = kMiddleButton;
      return result;
    case WM_LBUTTONUP:
      result.action = MouseAction::Up;
      result.event.button = kLeftButton;
      return result;
    case WM_RBUTTONUP:
      result.action = MouseAction::Up;
      result.event.button = kRightButton;
      return result;
    case WM_MBUTTONUP:
      result.action = MouseAction::Up;
      result.event.button = kMiddleButton;
      return result;
    default:
      return std::nullopt;
  }
}

int buttons_held() {
  const auto down = [](int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; };
  return (down(VK_LBUTTON) ? kLeftButton : 0) | (down(VK_RBUTTON) ? kRightButton : 0) |
         (down(VK_MBUTTON) ? kMiddleButton : 0);
}

}  // namespace runtime
