"""The password step of the 9x family: before it ends, the saver asks the system's
password.cpl, and a refused check leaves it running.

Wine reports the 9x family to Vortelo.scr alone through its per-program Windows version;
a stand-in password.cpl (tests/helpers/password_double.cpp) answers as the test tells it and
records every call. Both live in the test's own prefix.
"""
import shutil

import pytest

from harness.paths import library_path
from harness.polling import wait_until
from harness.settings_file import ANTI_ALIAS, COUNT, SPEED
from saver_picture import wait_animating
from saver_session import END_TIMEOUT, SAVER_CAPTION, end_with_key, start_running_saver, system_state

pytestmark = pytest.mark.private_wine

TURNING = {SPEED: 7, COUNT: 1, ANTI_ALIAS: 0}
# Asked by the saver's window, with the pointer hidden at the start shown once (count 0),
# nothing of the saver painted while the answer was pending.
EXPECTED_CALL = f"owner={SAVER_CAPTION} cursor_count=0 painted=0"
# Runs without a frame (a hand-edited count below 0): the saver only changes the places,
# tick after tick, so every key arrives between two runs. (With frames, Wine hands a key
# to the window in a frame's yield almost always, which would hide the gap.)
PLACES_ONLY = {SPEED: 10, COUNT: -1, ANTI_ALIAS: 0}


class PasswordDouble:
    """The stand-in password.cpl installed in a folder; see password_double.cpp."""

    def __init__(self, folder, passes):
        self.folder = folder
        shutil.copy2(library_path("password.cpl", "password_double"), folder / "password.cpl")
        self.answer(passes)

    def answer(self, passes, delay_ms=0):
        (self.folder / "password_answer.txt").write_text(("1" if passes else "0") + f" {delay_ms}")

    def calls(self):
        path = self.folder / "password_calls.txt"
        return path.read_text().splitlines() if path.exists() else []

    def wait_calls(self, count):
        wait_until(lambda: len(self.calls()) >= count, END_TIMEOUT, lambda: f"{count} password checks, "
                                                                         f"recorded {self.calls()}")


def _report_9x_family(machine):
    machine.prefix.set_registry_value(r"HKCU\Software\Wine\AppDefaults\Vortelo.scr", "Version", "win98")


def test_refused_check_keeps_the_saver_turning_until_a_check_passes(machine):
    _report_9x_family(machine)
    double = PasswordDouble(machine.prefix.system_folder, passes=False)
    saver = start_running_saver(machine, settings=TURNING)
    wait_animating(machine)

    for asked in (1, 2):
        machine.x11.key("space")
        double.wait_calls(asked)
        wait_animating(machine)
        state = system_state(machine)
        assert saver.exit_code() is None, f"a refused check must not end the saver, it ended with {saver.exit_code()}"
        assert (state["screen_saver_running"], state["cursor_hidden"]) == ("1", "1"), \
            f"after a refused check expected the saver-running flag set and the pointer hidden again, got {state}"

    double.answer(passes=True)
    end_with_key(machine, saver)
    assert double.calls() == [EXPECTED_CALL] * 3
    assert system_state(machine) == {"screen_saver_running": "0", "screen_saver_active": "1", "cursor_hidden": "0"}


def test_no_run_starts_while_the_password_dialog_is_up(machine):
    """A key between two runs reaches the exit outside any tick; the dialog's own message
    loop then delivers the timer's messages, and no run may start under it: a run would
    repaint the backdrop and the disks' squares."""
    _report_9x_family(machine)
    double = PasswordDouble(machine.prefix.system_folder, passes=False)
    double.answer(passes=False, delay_ms=500)
    saver = start_running_saver(machine, settings=PLACES_ONLY)

    for asked in (1, 2):
        # Posted, the key message waits in the queue before any timer message; a key from
        # the X server could starve behind ticks that are always due.
        machine.helper_output("post_message", SAVER_CAPTION, "key")
        double.wait_calls(asked)
        assert double.calls()[-1] == EXPECTED_CALL, \
            f"check {asked}: expected no painting under the slow dialog, recorded {double.calls()}"
        assert saver.exit_code() is None, f"a refused check must not end the saver, it ended with {saver.exit_code()}"

    double.answer(passes=True)
    machine.helper_output("post_message", SAVER_CAPTION, "key")
    assert saver.wait(END_TIMEOUT) == 0


def test_password_library_beside_the_program_is_not_used(machine):
    _report_9x_family(machine)
    saver = start_running_saver(machine, settings=TURNING)
    planted = PasswordDouble(saver.folder, passes=True)
    wait_animating(machine)
    machine.x11.key("space")
    # Frames after the key: it has been handled, and the check failed for want of a library.
    wait_animating(machine)
    assert saver.exit_code() is None, "without the system's password.cpl the check fails and the saver goes on"
    assert planted.calls() == [], "the saver called a password.cpl from its own folder"
    machine.helper_output("post_message", SAVER_CAPTION, "close")
    assert saver.wait(END_TIMEOUT) == 0


@pytest.mark.parametrize("family, command_line", [
    pytest.param("9x", "", id="9x-empty-command-line"),
    pytest.param("NT", "/s", id="NT-saver-mode"),
])
def test_no_password_check_outside_the_9x_saver_mode(machine, family, command_line):
    if family == "9x":
        _report_9x_family(machine)
    double = PasswordDouble(machine.prefix.system_folder, passes=False)
    saver = start_running_saver(machine, command_line, settings=TURNING)
    wait_animating(machine)
    end_with_key(machine, saver)
    assert double.calls() == []
