// What a user sees of the release's version and credits: the version resource of both shipped
// programs (what Explorer's properties show), their manifests' assembly version and the settings dialog's credit line and address,
// held to the project version and the build-time settings CMake passes in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/win32/text.h"
#include "settings_dialog/win32/dialog_window.h"
#include "tests/support/settings_in_memory.h"
#include "tests/support/win32/pump.h"

namespace {

struct Version {
  unsigned major = 0, minor = 0, patch = 0;
};

Version project_version() {
  Version v;
  EXPECT_EQ(std::swscanf(VORTELO_PROJECT_VERSION, L"%u.%u.%u", &v.major, &v.minor, &v.patch), 3);
  return v;
}

// A program file's version resource, read as the shell reads it.
class VersionResource {
 public:
  explicit VersionResource(const std::wstring& path) {
    DWORD ignored = 0;
    bytes_.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    if (bytes_.empty() || !GetFileVersionInfoW(path.c_str(), 0, DWORD(bytes_.size()), bytes_.data())) bytes_.clear();
  }
  bool found() const { return !bytes_.empty(); }

  const VS_FIXEDFILEINFO* fixed() const {
    return static_cast<const VS_FIXEDFILEINFO*>(query(L"\\"));
  }
  // A string of the first (and only) language block; empty when it is missing.
  std::wstring text(const std::wstring& name) const {
    const auto* language = static_cast<const WORD*>(query(L"\\VarFileInfo\\Translation"));
    if (!language) return {};
    wchar_t block[64];
    std::swprintf(block, 64, L"\\StringFileInfo\\%04X%04X\\", language[0], language[1]);
    const auto* value = static_cast<const wchar_t*>(query(block + name));
    return value ? value : L"";
  }

 private:
  const void* query(const std::wstring& path) const {
    void* value = nullptr;
    UINT size = 0;
    return VerQueryValueW(bytes_.data(), path.c_str(), &value, &size) && size ? value : nullptr;
  }
  std::vector<BYTE> bytes_;
};

// The program's manifest (resource 1 of RT_MANIFEST) as text; empty when it is missing.
std::string manifest_of(const std::wstring& path) {
  const HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::string text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    if (bytes) text.assign(bytes, SizeofResource(module, found));
  }
  FreeLibrary(module);
  return text;
}

TEST(ReleaseIdentity, BothProgramsCarryTheProjectVersion) {
  const Version v = project_version();
  const std::wstring four_numbers = std::wstring(VORTELO_PROJECT_VERSION) + L".0";
  for (const wchar_t* name : {L"Vortelo.scr", L"VorteloFx.exe"}) {
    SCOPED_TRACE(testing::Message() << "the version resource of " << runtime::to_utf8(name));
    const std::wstring path = std::wstring(VORTELO_PROGRAM_FOLDER) + name;
    const VersionResource resource(path);
    ASSERT_TRUE(resource.found()) << "no version resource (error " << GetLastError() << ")";
    const VS_FIXEDFILEINFO* fixed = resource.fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, v.major << 16 | v.minor);
    EXPECT_EQ(fixed->dwFileVersionLS, v.patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(resource.text(L"FileVersion"), four_numbers);
    EXPECT_EQ(resource.text(L"ProductVersion"), four_numbers);
    EXPECT_EQ(resource.text(L"OriginalFilename"), name);
    const std::string manifest = manifest_of(path);
    const std::string identity = "version=\"" + runtime::to_utf8(four_numbers) + "\"";
    EXPECT_TRUE(manifest.find(identity) != std::string::npos)
        << "expected a manifest with " << identity << ", got:\n" << manifest;
  }
}

TEST(ReleaseIdentity, TheSettingsDialogCreditsTheBuildSettingsAndVersion) {
  settings_dialog::DialogPlatform platform;
  platform.animate = [](HWND, int, const RECT&, const RECT&) {};
  platform.open_address = [](HWND, const std::string&) {};
  settings::SettingsRecord settings{10, 1, 1, true};
  test_support::SettingsInMemory store;
  {
    settings_dialog::Vortelo_P dialog(settings, store, platform);
    EXPECT_EQ(dialog.credit_label().caption(),
              std::wstring(L"Designed by ") + VORTELO_EXPECTED_DESIGNER + L"  Ver." + VORTELO_PROJECT_VERSION);
    EXPECT_EQ(dialog.address_label().caption(), VORTELO_EXPECTED_HOME_PAGE);
    dialog.unload();
  }
  test_support::take_quit_message();
}

}  // namespace
