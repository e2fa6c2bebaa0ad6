#pragma once
// A saver session for programs that run the saver window to measure or count it: no
// password step, and nothing of the system changed, so nothing to give back.
#include "saver/win32/saver_session.h"

namespace test_support {

class UntouchedSystem final : public saver::SaverSession {
 public:
  bool asks_password() const override { return false; }
  void show_pointer() override {}
  void hide_pointer() override {}
  void restore() override {}
};

}  // namespace test_support
