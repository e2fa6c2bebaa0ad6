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

}  // namespace runtime
