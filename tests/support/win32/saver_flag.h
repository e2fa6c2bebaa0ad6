#pragma once
// What the system says of the saver-running flag, as another program would ask.
#include <windows.h>

namespace test_support {

inline bool saver_running_flag() {
  BOOL running = FALSE;
  SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
  return running != FALSE;
}

}  // namespace test_support
