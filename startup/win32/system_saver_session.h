#pragma once
// The system state of a saver run: the pointer hidden and the saver-running flag set when
// the saver mode starts, given back exactly once however the program ends (the saver's
// exit, the end of the session, a crash, the message loop running dry).
#include "saver/win32/saver_session.h"

namespace startup {

class SystemSaverSession final : public saver::SaverSession {
 public:
  SystemSaverSession() = default;
  SystemSaverSession(const SystemSaverSession&) = delete;
  SystemSaverSession& operator=(const SystemSaverSession&) = delete;

  // Main's saver-mode step: hides the pointer, sets the flag and registers restore() with
  // the program's end. The session must then live until the program ends. While begun and
  // not restored, a second call changes nothing.
  void begin();

  bool asks_password() const override;
  void show_pointer() override;
  void hide_pointer() override;
  void restore() override;

  bool CursorHidden() const { return cursor_hidden_; }  // hidden by begin, not yet shown again

 private:
  bool saver_mode_ = false;
  bool cursor_hidden_ = false;
  bool flag_set_ = false;  // the saver-running flag set by begin, not yet cleared
};

}  // namespace startup
