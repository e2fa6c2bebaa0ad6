#pragma once
// Real mouse input for tests: moves and button presses through SendInput, in screen pixels.
#include <windows.h>

namespace test_support {

inline INPUT mouse_input(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

inline void move_mouse(int x, int y) {
  INPUT move = mouse_input(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  move.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  move.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  SendInput(1, &move, sizeof move);
}

inline void press_left() {
  INPUT down = mouse_input(MOUSEEVENTF_LEFTDOWN);
  SendInput(1, &down, sizeof down);
}

inline void release_left() {
  INPUT up = mouse_input(MOUSEEVENTF_LEFTUP);
  SendInput(1, &up, sizeof up);
}

inline void click_at(int x, int y) {
  move_mouse(x, y);
  press_left();
  release_left();
}

}  // namespace test_support
