/*
 * Holds the process-wide list of undos and the ways of ending the program that run it, beside
 * small queries about the running program. Undos are pushed by on_program_end and drained by
 * restore_system_state, which end_program calls before exiting and the crash filter calls once
 * restore_system_state_on_crash has installed it.
 */
#include "runtime/win32/program.h"

#include <vector>

#include "runtime/portable/command_line.h"
#include "runtime/portable/step.h"

namespace runtime {
namespace {

// A local static is built on first use, so an undo can be registered even while other globals are
// still being initialised.
std::vector<std::function<void()>>& pending_undos() {
  static std::vector<std::function<void()>> undos;
  return undos;
}

LONG WINAPI restore_then_crash(EXCEPTION_POINTERS*) {
  restore_system_state();
  // The search goes on, so the system's usual crash handling still follows.
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

std::wstring command_line() { return std::wstring(arguments_after_program_name(GetCommandLineW())); }

std::wstring program_folder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      // A length equal to the buffer's size means the path was cut off, so the buffer doubles
      // (260, then 520) and the call is repeated.
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto slash = path.rfind(L'\\');
  if (slash == std::wstring::npos) return {};
  // A drive's root keeps its backslash ("C:\"); any other folder loses it.
  const bool drive_root = slash == 2 && path[1] == L':';
  path.resize(drive_root ? slash + 1 : slash);
  return path;
}

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

void on_program_end(std::function<void()> undo) { pending_undos().push_back(std::move(undo)); }

void restore_system_state() noexcept {
  auto& undos = pending_undos();
  while (!undos.empty()) {
    // The undo leaves the list before it runs, so a nested call, such as a crash inside it, cannot
    // start it again.
    auto undo = std::move(undos.back());
    undos.pop_back();
    run_step(undo);  // one restore that fails never keeps the others from running
  }
}

void end_program() {
  restore_system_state();
  ExitProcess(0);
}

int run_message_loop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return int(message.wParam);
}

void restore_system_state_on_crash() { SetUnhandledExceptionFilter(restore_then_crash); }

}  // namespace runtime
