/*
 * Hands each read and write to the Windows profile functions with a freshly built path, and keeps
 * no handle or text between calls. ReadIni and WriteIni take any file, while IniSettingsStore
 * supplies the one beside the program.
 */
#include "settings/win32/ini_settings_store.h"

#include <windows.h>

#include <array>

#include "runtime/win32/program.h"
#include "runtime/win32/text.h"
#include "settings/portable/setting_keys.h"

namespace settings {
namespace {

// A profile function's name or key field: the text cut to 128 bytes, NUL-terminated.
std::array<char, 129> field_of(std::string_view text) {
  // The zeroed array is one byte longer than the copy can fill, so a 200-byte name leaves its
  // first 128 bytes and a terminator.
  std::array<char, 129> field{};
  text.copy(field.data(), 128);
  return field;
}

}  // namespace

std::string ReadIni(std::string_view section, std::string_view key, std::string_view file) {
  std::array<char, 256> buffer{};
  // A view need not end in NUL, so each one is copied into a string that lasts until the call
  // returns. The size includes the terminator: a 300-byte value comes back as 255 bytes.
  GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), "", buffer.data(),
                           DWORD(buffer.size()), std::string(file).c_str());
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

bool WriteIni(std::string_view section, std::string_view key, std::string_view value,
              std::string_view file) {
  return WritePrivateProfileStringA(field_of(section).data(), field_of(key).data(),
                             std::string(value).c_str(), std::string(file).c_str()) != 0;
}

// A temporary store will do, as location() depends only on the program folder.
std::string settings_file() { return runtime::ansi_path(IniSettingsStore().location()); }

std::string IniSettingsStore::read(std::string_view section, std::string_view key) {
  return ReadIni(section, key, settings_file());
}

bool IniSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
  return WriteIni(section, key, value, settings_file());
}

std::wstring IniSettingsStore::location() const { return settings_path(runtime::program_folder()); }

}  // namespace settings
