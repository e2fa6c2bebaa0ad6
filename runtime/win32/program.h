#pragma once
// Facts about the running program, and ending it.
//
// Ending the program at once runs no further window handler, but the system-wide state
// the program changed (the saver-running flag, a hidden pointer) must not outlive it.
// Whoever changes such state registers its undo with on_program_end; every way out
// (end_program, the message loop running dry, the session ending, a crash) runs the
// registered undos once, newest first.
#include <windows.h>

#include <functional>
#include <string>

namespace runtime {

// The command-line text after the program's own name.
std::wstring command_line();

// The folder the program file was started from, as the platform reports it: without a
// trailing backslash, except for a drive's root ("C:\").
std::wstring program_folder();

HINSTANCE instance();

void on_program_end(std::function<void()> undo);

// Runs the registered undos (each once, failures skipped) and forgets them.
void restore_system_state() noexcept;

// Ends the program at once with exit code 0, after restoring the system state.
[[noreturn]] void end_program();

// Runs the message loop until WM_QUIT; returns its exit code.
int run_message_loop();

// Makes a crash restore the system state before the process dies.
void restore_system_state_on_crash();

}  // namespace runtime
