/*
 * Turns client-area mouse messages into MouseEvents and passes them to handlers. mouse_message()
 * finds the message in a table and fills in button, shift state and position; deliver() picks the
 * handler for the action. buttons_held() stands apart from messages and asks for the state at the
 * moment of the call.
 */
#include "runtime/win32/mouse.h"

#include <windowsx.h>

#include "runtime/portable/step.h"

namespace runtime {
namespace {

// The results are bits, so left and right held together give 1 | 2 = 3.
int buttons_of(WPARAM wparam) {
  return (wparam & MK_LBUTTON ? kLeftButton : 0) | (wparam & MK_RBUTTON ? kRightButton : 0) |
         (wparam & MK_MBUTTON ? kMiddleButton : 0);
}

// Read from the keyboard state because a mouse message's wparam has flags for Shift and Ctrl but
// none for Alt. GetKeyState goes with the messages this thread has taken from its queue, not with
// the keys at this instant.
int shift_now() {
  const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return (down(VK_SHIFT) ? kShiftKey : 0) | (down(VK_CONTROL) ? kCtrlKey : 0) | (down(VK_MENU) ? kAltKey : 0);
}

}  // namespace

void MouseHandlers::deliver(MouseAction action, const MouseEvent& event) const {
  const auto& handler = action == MouseAction::Down ? on_mouse_down
                        : action == MouseAction::Move ? on_mouse_move
                                                      : on_mouse_up;
  if (handler) run_step([&] { handler(event); });  // a failing handler never reaches the window procedure
}

std::optional<MouseMessage> mouse_message(UINT message, WPARAM wparam, LPARAM lparam) {
  struct Kind {
    UINT message;
    MouseAction action;
    int button;  // 0: the buttons held
  };
  static constexpr Kind kinds[] = {
      {WM_MOUSEMOVE, MouseAction::Move, 0},
      {WM_LBUTTONDOWN, MouseAction::Down, kLeftButton},   {WM_LBUTTONDBLCLK, MouseAction::Down, kLeftButton},
      {WM_RBUTTONDOWN, MouseAction::Down, kRightButton},  {WM_RBUTTONDBLCLK, MouseAction::Down, kRightButton},
      {WM_MBUTTONDOWN, MouseAction::Down, kMiddleButton}, {WM_MBUTTONDBLCLK, MouseAction::Down, kMiddleButton},
      {WM_LBUTTONUP, MouseAction::Up, kLeftButton},       {WM_RBUTTONUP, MouseAction::Up, kRightButton},
      {WM_MBUTTONUP, MouseAction::Up, kMiddleButton},
  };
  for (const Kind& kind : kinds) {
    if (kind.message != message) continue;
    const int button = kind.button ? kind.button : buttons_of(wparam);
    // The coordinates are signed: while the mouse is captured it may be left of or above the
    // client area, and a low word of 0xFFFB must read as -5, not 65531.
    return MouseMessage{kind.action, {button, shift_now(), GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}};
  }
  return std::nullopt;
}

int buttons_held() {
  const auto down = [](int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; };
  return (down(VK_LBUTTON) ? kLeftButton : 0) | (down(VK_RBUTTON) ? kRightButton : 0) |
         (down(VK_MBUTTON) ? kMiddleButton : 0);
}

}  // namespace runtime
