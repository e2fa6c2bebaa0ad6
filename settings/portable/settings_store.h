#pragma once
// Where the settings are kept: the texts stored under a section's keys. The program's
// store is the settings file (settings/win32/ini_settings_store.h); tests keep them in
// memory. Section, key and value are bytes as the file holds them (Shift-JIS key names).
#include <string>
#include <string_view>

namespace settings {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The text stored under `key`; empty when there is none. It may throw: the setting
  // is then left as it was.
  virtual std::string read(std::string_view section, std::string_view key) = 0;

  // Stores `value` and tells whether it was stored. It may throw: nothing was stored.
  virtual bool write(std::string_view section, std::string_view key, std::string_view value) = 0;

  // Where the settings are kept, as a message to the user names it.
  virtual std::wstring location() const = 0;
};

}  // namespace settings
