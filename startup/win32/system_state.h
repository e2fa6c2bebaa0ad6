#pragma once
// The system-wide state a screen saver changes, and the platform family it runs on.
namespace startup {

// Tells the system whether a screen saver is running: `off` false sets the flag, true
// clears it. The system's answer is not examined.
void SetSaverRunning(bool off);

// True on the NT family, false on the 9x family and when the version cannot be read.
bool IsWinNT();

}  // namespace startup
