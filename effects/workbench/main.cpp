// VorteloFx.exe: the picture-effects workbench (workbench_form.h).
#include <windows.h>
#include <objbase.h>

#include "effects/workbench/workbench_form.h"
#include "runtime/win32/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The common dialogs and the picture decoder want a single-threaded COM apartment.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int code = 0;
  {
    workbench::WorkbenchForm form;
    form.show();
    code = runtime::run_message_loop();
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return code;
}
