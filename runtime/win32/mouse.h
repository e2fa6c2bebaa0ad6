#pragma once
// Mouse input as the forms runtime hands it to handlers: which button, the shift state and
// the position in the receiver's pixels.
//
// A quick second press (the double-click message the window class asks for) arrives as one
// more press, so a double click gives two presses and two releases.
#include <windows.h>

#include <functional>
#include <optional>

namespace runtime {

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

struct MouseEvent {
  int button = 0;  // the button pressed or released; for a move, the buttons held
  int shift = 0;
  int x = 0, y = 0;
};

enum class MouseAction { Down, Move, Up };

struct MouseHandlers {
  std::function<void(const MouseEvent&)> on_mouse_down;
  std::function<void(const MouseEvent&)> on_mouse_move;
  std::function<void(const MouseEvent&)> on_mouse_up;

  // Runs the handler of `action`, if there is one; a failing handler is skipped.
  void deliver(MouseAction action, const MouseEvent& event) const;
};

struct MouseMessage {
  MouseAction action;
  MouseEvent event;
};

// The client-area mouse messages; nothing for any other message.
std::optional<MouseMessage> mouse_message(UINT message, WPARAM wparam, LPARAM lparam);

// The buttons held now, as MouseButton bits.
int buttons_held();

}  // namespace runtime
