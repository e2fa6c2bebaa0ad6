// button_pair [disabled]
// Shows two image buttons, Cmd_Set and Cmd_Can, on a borderless window at the screen's
// top-left corner, their captions from the form's stored properties (a resource), started as the settings dialog starts its buttons (and then switched
// off, with "disabled"). Prints "ready" once shown and "click NAME" for every Click, each on
// its own line, until it is closed or killed.
#include <cstdio>
#include <string>

#include "controls/win32/command.h"
#include "runtime/win32/form.h"
#include "runtime/win32/program.h"
#include "runtime/win32/resource_bytes.h"
#include "tests/support/win32/host_look.h"

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class ButtonPair : public runtime::Form {
 public:
  ButtonPair() : Form(test_support::host_look(L"button pair", 240, 70, RGB(0x50, 0x60, 0x90))) {
    set_stored_properties(runtime::form_properties_resource(runtime::instance(), L"BUTTON_PAIR_PROPERTIES"));
  }
  // The settings dialog's buttons: 1275 x 375 twips.
  controls::Command set{"Cmd_Set", {runtime::pixels(20, 20, 85, 25)}};
  controls::Command cancel{"Cmd_Can", {runtime::pixels(130, 20, 85, 25)}};

 protected:
  void on_load() override {
    for (controls::Command* button : {&set, &cancel}) {
      button->create_in(*this);
      button->on_click = [name = button->name()] { say("click " + name); };
      button->Initialize();
    }
  }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  ButtonPair window;
  window.show();
  if (argc > 1 && std::wstring(argv[1]) == L"disabled") {
    for (controls::Command* button : {&window.set, &window.cancel}) button->Enabled(false);
  }
  say("ready");
  return runtime::run_message_loop();
}
