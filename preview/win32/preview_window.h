#pragma once
// The preview window Vortelo_R: a fixed sample picture of the saver at work, put as a
// child into the small pane in which the system's display settings show a saver.
//
// The window has no input, no timer and no drawing of its own; it lives until the host
// destroys the pane (and its children with it) or closes the window, and with it the
// program ends.
#include <string_view>

#include "runtime/win32/form.h"
#include "runtime/win32/image.h"

namespace preview {

class Vortelo_R : public runtime::Form {
 public:
  Vortelo_R();
  runtime::Image Img_Prev;

 protected:
  void on_load() override;
};

// Puts `window` into the host's pane and shows it. The command line ("/p HWND") names the
// pane by the number it holds from its fourth character on. Returns false, having loaded
// no window, when it names no usable pane: no number, 0, a handle of no window, a number
// beyond 32 bits, or a pane of more than 32767 twips either way.
bool set_up_preview(std::wstring_view command_line, Vortelo_R& window);

}  // namespace preview
