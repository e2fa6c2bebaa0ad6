"""However the program ends, what it registered to restore the system state runs: at an
end at once, after the engine's failed draw, and when it crashes. The saver registers the
saver-running flag and the hidden pointer this way."""
import pytest

from harness.polling import wait_until
from saver_session import SAVER_CAPTION, end_with_key, start_running_saver, system_state


@pytest.mark.parametrize("mode", [
    "end",
    "blit_error",
    # Wine's crash dialog outlives the test's end of the program: a machine of its own.
    pytest.param("crash", marks=pytest.mark.private_wine),
])
def test_every_way_out_runs_the_restore(machine, tmp_path, mode):
    marker = tmp_path / "restored"
    program = machine.start_helper("end_paths", mode, machine.prefix.windows_path(marker))
    wait_until(marker.exists, 20, f"the restore to run when the program ends by '{mode}'")
    if mode == "crash":
        program.end()
    else:
        assert program.wait() == 0, f"expected exit code 0 after '{mode}'"


def test_end_of_session_restores_the_saver_state(machine):
    saver = start_running_saver(machine, settings={})
    assert system_state(machine)["screen_saver_running"] == "1"
    machine.helper_output("post_message", SAVER_CAPTION, "endsession")
    wait_until(lambda: system_state(machine)["screen_saver_running"] == "0", 10,
               "the saver-running flag to be cleared when the session ends")
    end_with_key(machine, saver)
