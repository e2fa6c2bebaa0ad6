#pragma once
// The hourglass pointer while a long step runs on the user-interface thread, which handles
// no messages meanwhile; the default arrow again when the scope ends, however it ends.
#include <windows.h>

namespace runtime {

class BusyPointer {
 public:
  BusyPointer() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }
  ~BusyPointer() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace runtime
