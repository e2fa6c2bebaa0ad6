#include "startup/win32/program_windows.h"

#include "runtime/win32/program.h"
#include "saver/win32/vortelo_s.h"
#include "settings_dialog/win32/vortelo_p.h"
#include "startup/win32/preview_window.h"
#include "startup/win32/settings_store.h"

namespace startup {
namespace {

saver::SaverSettings saver_settings(const SettingsRecord& settings) {
  return {settings.RotationSpeed, settings.RotationCount, settings.AntiAliasOn};
}

using settings_dialog::Setting;

// The dialog names its settings in the order they are loaded, so a setting's key is found
// by its place; a reordering of either list stops the build.
constexpr const SettingKey& key_of(Setting setting) { return kSettingKeys[std::size_t(setting)]; }
static_assert(key_of(Setting::RotationSpeed).field == &SettingsRecord::RotationSpeed);
static_assert(key_of(Setting::RotationCount).field == &SettingsRecord::RotationCount);
static_assert(key_of(Setting::AntiAliasValue).field == &SettingsRecord::AntiAliasValue);

// The dialog's writes go to the settings file under the keys the settings are loaded from.
bool store_setting(Setting setting, std::string_view value_text) {
  return WriteIni(kSettingsSection, key_of(setting).name, value_text, settings_file());
}

}  // namespace

ProgramWindows::ProgramWindows(VorteloB& module) : module_(module) {}
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::open_preview() {
  auto preview = std::make_unique<Vortelo_R>();
  if (!set_up_preview(runtime::command_line(), *preview)) end_program();
  window_ = std::move(preview);
}

void ProgramWindows::show_settings_dialog() {
  SettingsRecord& settings = module_.Settings;
  settings_dialog::Vortelo_P dialog({settings.RotationSpeed, settings.RotationCount, settings.AntiAliasValue},
                                    store_setting, settings_path(runtime::program_folder()));
  dialog.show_modal();
}

void ProgramWindows::load_saver() {
  auto saver = std::make_unique<saver::Vortelo_S>(saver_settings(module_.Settings), module_.Session);
  saver->load();
  window_ = std::move(saver);
}

void ProgramWindows::end_program() { runtime::end_program(); }

}  // namespace startup
