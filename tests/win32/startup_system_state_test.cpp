// The platform family and the saver-running flag. This test runs twice: as itself (Wine
// reports the NT family) and as a copy named win9x_test.exe, which the test prefix gives
// Windows 98's version.
#include "startup/win32/system_state.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace startup {
namespace {

#ifdef VORTELO_EXPECT_9X
constexpr bool kExpectNT = false;
#else
constexpr bool kExpectNT = true;
#endif

TEST(IsWinNT, TellsThePlatformFamily) { EXPECT_EQ(IsWinNT(), kExpectNT); }

TEST(SetSaverRunning, SetsAndClearsTheSystemFlag) {
  const auto running = [] {
    BOOL value = FALSE;
    SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &value, 0);
    return value != FALSE;
  };
  SetSaverRunning(false);
  EXPECT_TRUE(running());
  SetSaverRunning(true);
  EXPECT_FALSE(running());
}

}  // namespace
}  // namespace startup
