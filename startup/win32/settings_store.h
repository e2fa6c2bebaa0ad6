#pragma once
// The settings file: read and written only through the ANSI profile functions, so files
// written on a Japanese system (Shift-JIS key names) stay readable and writable under any
// code page. Section, key and value are ANSI bytes; the path is an ANSI path.
#include <string>
#include <string_view>

#include "startup/win32/vortelo_b.h"

namespace startup {

// The text stored under `key`, at most 255 bytes; empty when there is none.
std::string ReadIni(std::string_view section, std::string_view key, std::string_view file);

// Stores `value`, creating the file, section or key as needed. Section and key are cut to
// 128 bytes. False when the file could not be written.
bool WriteIni(std::string_view section, std::string_view key, std::string_view value,
              std::string_view file);

// The ANSI path of the settings file beside the program.
std::string settings_file();

// Fills module.Settings from the settings file: each key on its own, a key that cannot be
// read as a signed 16-bit whole number keeps its field as it was.
void LoadSettings(VorteloB& module);

}  // namespace startup
