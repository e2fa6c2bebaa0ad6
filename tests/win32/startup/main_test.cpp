// Main's dispatch through its seam: what it opens for each command line, when it reads
// the settings, and what it changes in the system (pointer, saver-running flag), observed
// with the real Win32 calls.
#include "startup/win32/main.h"

#include "saver/win32/saver_window.h"
#include "settings_dialog/win32/dialog_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/win32/form.h"
#include "runtime/win32/program.h"
#include "tests/support/win32/pump.h"
#include "tests/support/win32/saver_flag.h"
#include "tests/support/win32/scoped_file.h"

namespace startup {
namespace {

// Runs Main on a table of command lines and compares the calls it makes on its targets, in order,
// with the expected list. The targets here only record a name, so no preview, dialog or saver
// opens, while the settings file, the pointer and the system flag are real. That real state
// outlives a test, so the shared fixture restores it after each one. The later tests open real
// windows by caption to check when a start must give way to a running one.
class RecordingTargets : public StartupTargets {
 public:
  std::vector<std::string> calls;
  void open_preview() override { calls.push_back("preview"); }
  void show_settings_dialog() override { calls.push_back("settings"); }
  void load_saver() override { calls.push_back("saver"); }
  void end_program() override { calls.push_back("end"); }
};

using Calls = std::vector<std::string>;

// The pointer's show count, read without changing it.
int pointer_count() {
  // ShowCursor returns the count after its change, so raising and then lowering it yields the
  // starting value: from 0 it goes to 1 and back to 0.
  ShowCursor(TRUE);
  return ShowCursor(FALSE);
}

class MainTest : public ::testing::Test {
 protected:
  // A speed of 7 on file tells whether Main read the settings.
  test_support::ScopedFile settings{runtime::program_folder() + L"\\Vortelo.ini",
                                    "[Section]\r\n\x89\xf1\x93\x5d\x91\xac\x93\x78=7\r\n"};
  VorteloB module;
  RecordingTargets targets;

  // The pointer count and the flag belong to the system, not to the fixture object, so a test that
  // fails halfway would otherwise pass them on to the next.
  void TearDown() override {
    runtime::restore_system_state();
    test_support::take_quit_message();
  }
};

TEST_F(MainTest, CommandLinesAndWhatTheyOpen) {
  const struct {
    const wchar_t* command_line;
    Calls calls;
    bool settings_read;
  } cases[] = {
      {L"/p 1234", {"preview"}, false},
      {L"-P:99", {"preview"}, false},
      {L"/c", {"settings", "end"}, true},
      {L"/C 5678", {"settings", "end"}, true},
      {L"/a 1234", {"end"}, true},
      {L"/x", {"end"}, true},
      {L"s", {"end"}, true},
      {L"", {"saver"}, true},
  };
  // Each row gets its own module and recorder, since a speed of 7 read by one row would hide a
  // missing read in the next. A bare s only ends the program; the switch needs its slash or dash.
  for (const auto& c : cases) {
    VorteloB fresh;
    RecordingTargets recorded;
    Main(c.command_line, fresh, recorded);
    // Copying wide characters one by one into a narrow string works because these command lines
    // are plain ASCII.
    const std::string what = "for \"" + std::string(c.command_line, c.command_line + wcslen(c.command_line)) + "\"";
    EXPECT_EQ(recorded.calls, c.calls) << what;
    EXPECT_EQ(fresh.Settings.RotationSpeed, c.settings_read ? 7 : 0) << what;
    EXPECT_FALSE(fresh.Session.CursorHidden()) << what;
    EXPECT_FALSE(test_support::saver_running_flag()) << what;
  }
}

TEST_F(MainTest, SaverModeHidesThePointerAndSetsTheFlagUntilTheProgramEnds) {
  const int count_before = pointer_count();
  for (const wchar_t* command_line : {L"/s", L"/S", L"-s", L"/s 123"}) {
    Main(command_line, module, targets);
    EXPECT_EQ(targets.calls, Calls{"saver"});
    EXPECT_TRUE(module.Session.CursorHidden());
    // The count is compared with its starting value because that value differs between machines;
    // from 0, hiding gives -1.
    EXPECT_EQ(pointer_count(), count_before - 1);
    EXPECT_TRUE(test_support::saver_running_flag());

    // Whatever way the program ends, the system gets its state back exactly once.
    runtime::restore_system_state();
    // A second restore that showed the pointer again would leave the count one above count_before.
    runtime::restore_system_state();
    EXPECT_FALSE(module.Session.CursorHidden());
    EXPECT_EQ(pointer_count(), count_before);
    EXPECT_FALSE(test_support::saver_running_flag());
    // The recorder is shared by all four passes, so without this the second would hold saver
    // twice.
    targets.calls.clear();
  }
}

class CaptionWindow : public runtime::Form {
 public:
  explicit CaptionWindow(const wchar_t* caption) : Form(look(caption)) { show(); }

 private:
  // Static because it runs to build the base class's argument, before this object's own
  // construction.
  static runtime::FormLook look(const wchar_t* caption) {
    runtime::FormLook look;
    look.caption = caption;
    look.place = runtime::twips(0, 0, 1500, 1500);
    return look;
  }
};

TEST_F(MainTest, AnOpenSaverOrSettingsWindowEndsEveryStart) {
  for (const wchar_t* caption : {saver::kSaverCaption, settings_dialog::kSettingsCaption}) {
    // Lives for all four starts and is destroyed before the next caption, so each caption is
    // tested alone.
    CaptionWindow running(caption);
    for (const wchar_t* command_line : {L"/s", L"/c", L"/p 1234", L""}) {
      VorteloB fresh;
      RecordingTargets recorded;
      Main(command_line, fresh, recorded);
      EXPECT_EQ(recorded.calls, Calls{"end"});
      EXPECT_EQ(fresh.Settings.RotationSpeed, 0) << "settings are not read before the check";
      EXPECT_FALSE(test_support::saver_running_flag());
    }
  }
}

TEST_F(MainTest, APreviewWindowDoesNotStopAnotherStart) {
  // Stays open during the call, so the preview start must tell this caption from the two that end
  // it.
  CaptionWindow preview(L"Preview Window");
  Main(L"/p 5678", module, targets);
  EXPECT_EQ(targets.calls, Calls{"preview"});
}

}  // namespace
}  // namespace startup
