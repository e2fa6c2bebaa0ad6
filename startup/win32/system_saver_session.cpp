/*
 * Tracks the hidden pointer and the saver-running flag, so that restore() gives back only what is
 * still held.
 */
#include "startup/win32/system_saver_session.h"

#include <windows.h>

#include "runtime/win32/program.h"
#include "startup/win32/system_state.h"

namespace startup {

void SystemSaverSession::begin() {
  if (cursor_hidden_ || flag_set_) return;  // already begun and not yet restored
  saver_mode_ = true;
  // Registered before either change, so an end part-way through still restores what was done.
  runtime::on_program_end([this] { restore(); });
  ShowCursor(FALSE);
  cursor_hidden_ = true;
  // The argument means "off": false sets the flag.
  SetSaverRunning(false);
  flag_set_ = true;
}

bool SystemSaverSession::asks_password() const { return saver_mode_ && !IsWinNT(); }

void SystemSaverSession::show_pointer() {
  ShowCursor(TRUE);
  cursor_hidden_ = false;
}

void SystemSaverSession::hide_pointer() {
  ShowCursor(FALSE);
  cursor_hidden_ = true;
}

void SystemSaverSession::restore() {
  if (flag_set_) {
    SetSaverRunning(true);
    // Cleared so that a repeated restore() does nothing.
    flag_set_ = false;
  }
  if (cursor_hidden_) {
    ShowCursor(TRUE);
    cursor_hidden_ = false;
  }
}

}  // namespace startup
