// The platform family and the saver-running flag. This test runs twice: as itself (Wine
// reports the NT family) and as a copy named win9x_test.exe, which the test prefix gives
// Windows 98's version.
#include "startup/win32/system_state.h"

#include <gtest/gtest.h>

#include "tests/support/win32/saver_flag.h"

namespace startup {
namespace {

#ifdef VORTELO_EXPECT_9X
constexpr bool kExpectNT = false;
#else
constexpr bool kExpectNT = true;
#endif

TEST(IsWinNT, TellsThePlatformFamily) { EXPECT_EQ(IsWinNT(), kExpectNT); }

TEST(SetSaverRunning, SetsAndClearsTheSystemFlag) {
  SetSaverRunning(false);
  EXPECT_TRUE(test_support::saver_running_flag());
  SetSaverRunning(true);
  EXPECT_FALSE(test_support::saver_running_flag());
}

}  // namespace
}  // namespace startup
