/*
 * Starts the program, lets Main choose the window, and pumps messages only while a form is alive.
 */
#include <windows.h>

#include "runtime/win32/form.h"
#include "runtime/win32/program.h"
#include "startup/win32/main.h"
#include "startup/win32/program_windows.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  runtime::restore_system_state_on_crash();
  startup::VorteloB module;
  startup::ProgramWindows windows(module);
  startup::Main(runtime::command_line(), module, windows);
  if (runtime::Form::live_forms() > 0) runtime::run_message_loop();
  // Does not return, so `module` still exists when the registered restore() runs.
  runtime::end_program();
}
