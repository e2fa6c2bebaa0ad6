#include "startup/win32/system_state.h"

#include <windows.h>

#include <cstdint>

namespace startup {

void SetSaverRunning(bool off) {
  // The flag is the complement of `off` as a 16-bit Boolean (true is -1), widened with its
  // sign: -1 sets it, 0 clears it.
  const std::int16_t as_boolean = off ? -1 : 0;
  const std::int32_t running = std::int16_t(~as_boolean);
  SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, UINT(running), nullptr, 0);
}

bool IsWinNT() {
  OSVERSIONINFOA version{};
  static_assert(sizeof version == 148);
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) == 1 && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace startup
