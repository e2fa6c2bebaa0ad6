#pragma once
// The screen-wide mouse pointer: while it is not the default, every window of the program
// shows it, whatever pointer the window or control under the mouse has of its own. It holds
// until it is set back to the default.
#include <windows.h>

namespace runtime {

enum class MousePointer : int { Default = 0, Hourglass = 11 };

void set_screen_mouse_pointer(MousePointer pointer);
MousePointer screen_mouse_pointer();

// The cursor the screen-wide setting forces, or none for the default.
HCURSOR forced_cursor();

// The hourglass while a long step runs on the user-interface thread, which handles no
// messages meanwhile; the default again when the scope ends, however it ends.
class BusyPointer {
 public:
  BusyPointer() { set_screen_mouse_pointer(MousePointer::Hourglass); }
  ~BusyPointer() { set_screen_mouse_pointer(MousePointer::Default); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace runtime
