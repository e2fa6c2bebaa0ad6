// end_paths MODE MARKER
// Registers, as the saver mode does for the system state, an undo to run however the
// program ends (here: it writes the file MARKER), then leaves the program one way:
//   end         ends the program at once
//   blit_error  binds clsASMpic to a box of no size, whose first draw fails: the engine
//               shows "Blit Error" (a watcher presses OK) and ends the program
//   crash       an access violation
#include <windows.h>

#include <cstdio>
#include <string_view>

#include "effects/win32/picture_effects.h"
#include "runtime/win32/form.h"
#include "runtime/win32/program.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/message_box_watch.h"

namespace {

class EmptyBoxForm : public runtime::Form {
 public:
  EmptyBoxForm() : Form(test_support::host_look(L"end_paths", 50, 50)) {}
  runtime::Frame frame{{runtime::pixels(0, 0, 50, 50), RGB(0, 0, 0)}};
  runtime::PictureBox box{{runtime::twips(0, 0, 0, 0)}};

 protected:
  void on_load() override {
    frame.create_in(*this);
    box.create_in(frame);
  }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring_view mode = argv[1];
  const std::wstring marker = argv[2];
  runtime::restore_system_state_on_crash();
  runtime::on_program_end([marker] {
    if (FILE* file = _wfopen(marker.c_str(), L"w")) std::fclose(file);
  });

  EmptyBoxForm form;
  form.show();
  if (mode == L"end") runtime::end_program();
  if (mode == L"blit_error") {
    test_support::MessageBoxWatch watch(L"clsASM");
    effects::clsASMpic pic;
    pic.PictureBox(form.box);
    return 3;  // the failed draw must have ended the program
  }
  if (mode == L"crash") {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  return 2;
}
