#pragma once
// The 9x family's screen-saver password check.
#include <windows.h>

namespace saver {

// Asks the platform's check (VerifyScreenSavePwd of password.cpl), its dialog owned by
// `owner`. True when the user may pass. A check that cannot run counts as failed. The
// library is loaded only from the system folder: a password.cpl planted beside the
// program or in the current folder could otherwise unlock the saver.
bool VerifyScreenSavePwd(HWND owner);

}  // namespace saver
