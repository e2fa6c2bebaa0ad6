"""How the saver ends: on any key and any click, never on mouse movement; what it leaves
behind in the system; and what other starts do while it runs."""
import numpy as np
import pytest

from harness.expectations import assert_ended_without_window
from harness.settings_file import ANTI_ALIAS, COUNT, SPEED
from saver_picture import DESIGN_GREY, wait_animating, wait_clean_shot, wait_design_places, wait_desktop
from saver_session import (END_TIMEOUT, SAVER_CAPTION, clear_screen_saver_active, end_with_key,
                           start_running_saver, system_state)

TURNING = {SPEED: 7, COUNT: 1, ANTI_ALIAS: 0}
TURNING_ANGLES = set(range(0, 360, 7)) | {360 - a for a in range(0, 360, 7)}
# A negative speed gives runs without frames: the disks keep their design places (disk 0's
# square at 268, 12, disk 1's at 268, 80, each 256 to 512 pixels) and their grey.
STILL = {SPEED: -5, COUNT: 1, ANTI_ALIAS: 0}
SAVER_STOPPED = {"screen_saver_running": "0", "screen_saver_active": "1", "cursor_hidden": "0"}


def _assert_running_with_hidden_pointer(machine):
    state = system_state(machine)
    assert (state["screen_saver_running"], state["cursor_hidden"]) == ("1", "1"), \
        f"expected the saver-running flag set and the pointer hidden while the saver runs, got {state}"


@pytest.mark.parametrize("key", ["space", "Escape", "a", "shift", "Alt_L", "F10"])
def test_key_ends_the_saver_and_restores_the_system(machine, key):
    clear_screen_saver_active(machine)
    saver = start_running_saver(machine, settings=TURNING)
    wait_animating(machine)
    _assert_running_with_hidden_pointer(machine)
    end_with_key(machine, saver, key)
    assert system_state(machine) == SAVER_STOPPED
    assert machine.leftovers() == []


def test_mouse_movement_does_not_end_the_saver(machine):
    saver = start_running_saver(machine, settings=TURNING)
    wait_animating(machine)
    width, height = machine.screen.width, machine.screen.height
    for x, y in [(0, 0), (width - 1, height - 1), (width - 1, 0), (0, height - 1), (width // 2, height // 2),
                 (width // 2 + 1, height // 2)]:
        machine.x11.move_pointer(x, y)
    # Frames drawn after the moves: their messages have been handled in the yields.
    wait_animating(machine)
    assert saver.exit_code() is None, f"the saver ended on mouse movement with exit code {saver.exit_code()}"
    end_with_key(machine, saver)


def _frozen(machine):
    wait_desktop(machine, "the unturned disks in their places")


def _still_disk_targets(machine):
    """Click targets on the still disks at their design places, once the screen shows each
    on or off a grey disk as it should."""
    targets = {
        "backdrop": ((machine.screen.width - 10, machine.screen.height - 10), False),
        "disk": ((268 + 128, 12 + 40), True),  # inside disk 0's circle whatever its side
        "beside a disk": ((268 + 3, 12 + 3), False),  # in disk 0's square, outside its circle
    }

    def misplaced(shot):
        pixels = np.asarray(shot)
        return [f"the {name} point {x}, {y} {'off' if grey else 'on'} a grey disk: {tuple(pixels[y, x])}"
                for name, ((x, y), grey) in targets.items() if (tuple(pixels[y, x]) == DESIGN_GREY) != grey]

    machine.wait_for_screen(lambda shot: not misplaced(shot), "the click targets on and off the grey disks",
                            lambda shot: "; ".join(misplaced(shot)))
    return {name: point for name, (point, _) in targets.items()}


@pytest.mark.parametrize("target, button", [
    ("backdrop", 1),
    ("disk", 1),
    ("beside a disk", 1),
    ("backdrop", 3),
    ("disk", 3),
])
def test_click_ends_the_saver(machine, target, button):
    saver = start_running_saver(machine, settings=STILL)
    wait_design_places(machine)
    x, y = _still_disk_targets(machine)[target]
    machine.x11.click(x, y, button)
    assert saver.wait(END_TIMEOUT) == 0


# Five frames a run: the disks take new places often, so a shot soon shows one that no
# other disk overlaps, even on a busy machine.
QUICK_RUNS = {SPEED: 90, COUNT: 1, ANTI_ALIAS: 0}
QUICK_RUN_ANGLES = {0, 90, 180, 270, 360}


def test_click_on_a_turning_disk_ends_the_saver(machine):
    saver = start_running_saver(machine, settings=QUICK_RUNS)
    disk = wait_clean_shot(machine, QUICK_RUN_ANGLES, anti_alias=False, disks=1, timeout=40).disks[0]
    machine.x11.click(*map(round, disk.centre))
    assert saver.wait(END_TIMEOUT) == 0


@pytest.mark.parametrize("settings, running", [
    pytest.param({SPEED: 0, COUNT: 100, ANTI_ALIAS: 0}, _frozen, id="speed-0-count-100"),
    pytest.param({COUNT: 92}, wait_animating, id="count-92"),
    pytest.param({SPEED: 20000}, wait_animating, id="speed-20000"),
    pytest.param({SPEED: -5}, wait_design_places, id="speed-minus-5"),
])
def test_out_of_range_settings_still_end_cleanly_on_a_key(machine, settings, running):
    clear_screen_saver_active(machine)
    saver = start_running_saver(machine, settings=settings)
    running(machine)
    _assert_running_with_hidden_pointer(machine)
    end_with_key(machine, saver)
    assert system_state(machine) == SAVER_STOPPED
    assert machine.leftovers() == []


@pytest.mark.parametrize("command_line", ["/s", "/c", "/p 1234"])
def test_second_start_while_the_saver_runs_ends_at_once(machine, command_line):
    saver = start_running_saver(machine, settings=TURNING)
    assert_ended_without_window(machine.start_saver(command_line))
    assert saver.exit_code() is None, "the running saver must go on"
    end_with_key(machine, saver)


def test_closed_from_outside_the_saver_ends_and_clears_the_running_flag(machine):
    saver = start_running_saver(machine, settings=TURNING)
    wait_animating(machine)
    machine.helper_output("post_message", SAVER_CAPTION, "close")
    assert saver.wait(END_TIMEOUT) == 0
    assert system_state(machine)["screen_saver_running"] == "0"
    assert machine.leftovers() == []


@pytest.mark.private_wine
def test_empty_command_line_leaves_pointer_and_running_flag_alone(machine):
    clear_screen_saver_active(machine)
    saver = start_running_saver(machine, "", settings=TURNING)
    wait_animating(machine)
    state = system_state(machine)
    assert (state["screen_saver_running"], state["cursor_hidden"]) == ("0", "0"), \
        f"expected neither the saver-running flag set nor the pointer hidden, got {state}"
    end_with_key(machine, saver)
    assert system_state(machine) == SAVER_STOPPED
