#pragma once
// The settings file: read and written only through the ANSI profile functions, so files
// written on a Japanese system (Shift-JIS key names) stay readable and writable under any
// code page. Section, key and value are ANSI bytes; the path is an ANSI path.
#include <string>
#include <string_view>

#include "settings/portable/settings_store.h"

namespace settings {

// The text stored under `key`, at most 255 bytes; empty when there is none.
std::string ReadIni(std::string_view section, std::string_view key, std::string_view file);

// Stores `value`, creating the file, section or key as needed. Section and key are cut to
// 128 bytes. False when the file could not be written.
bool WriteIni(std::string_view section, std::string_view key, std::string_view value,
              std::string_view file);

// The ANSI path of the settings file beside the program.
std::string settings_file();

// The settings file beside the program; its path is built afresh for every read and write.
class IniSettingsStore final : public SettingsStore {
 public:
  std::string read(std::string_view section, std::string_view key) override;
  bool write(std::string_view section, std::string_view key, std::string_view value) override;
  std::wstring location() const override;  // the path as the platform reports the folder
};

}  // namespace settings
