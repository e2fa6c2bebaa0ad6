#pragma once
// Windows opens a device, not a file, for the names CON, PRN, AUX, NUL, COM0-9 and
// LPT0-9 (with the superscripts 1-3 too), CONIN$ and CONOUT$, in any case, whatever
// extension follows and with blanks or dots after them: "nul.bmp", "Com1 .txt", "lpt3.".
#include <string_view>

namespace runtime {

// `name` is a file's own name, without its folder.
bool is_device_name(std::string_view name);
bool is_device_name(std::wstring_view name);

}  // namespace runtime
