"""The saver's picture: the desktop photograph over the whole screen, and two round disks cut
out of it that turn in place, in opposite senses, and then jump to new places."""
import pytest

from harness.polling import wait_until
from harness.settings_file import ANTI_ALIAS, COUNT, SPEED
from saver_picture import read_shot, wait_clean_shot, wait_desktop
from saver_session import SAVER_CAPTION, end_with_key, start_running_saver

# With 50 degrees a frame the run's angles are 0, 50, ..., 350 for disk 0 and 360, 310, ...,
# 10 for disk 1: no angle of one is an angle of the other, so a disk's angle tells which
# sense it turns in. The unturned first frame (0 and 360) tells nothing and is left out.
# Eight frames a run: the disks take new places often, so two disks that do not overlap
# show soon even on a busy machine.
STEP = 50
CLOCKWISE = set(range(STEP, 360, STEP))
COUNTER_CLOCKWISE = {360 - a for a in CLOCKWISE}
SIDES = range(256, 513)
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


@pytest.mark.parametrize("anti_alias, dpi", [
    pytest.param(0, 96, id="nearest"),
    pytest.param(1, 96, id="bilinear"),
    pytest.param(0, 144, id="nearest-144dpi", marks=pytest.mark.private_wine),
])
def test_disks_are_the_photograph_turned_in_opposite_senses(machine, anti_alias, dpi):
    if dpi != 96:
        machine.prefix.set_registry_value(DESKTOP_KEY, "LogPixels", dpi, "REG_DWORD")
    saver = start_running_saver(machine, settings={SPEED: STEP, COUNT: 1, ANTI_ALIAS: anti_alias})
    window = saver.wait_window(SAVER_CAPTION)
    screen = (0, 0, machine.screen.width, machine.screen.height)
    assert machine.x11.geometry(window) == screen, "the saver window must cover the screen exactly"

    shot = wait_clean_shot(machine, CLOCKWISE | COUNTER_CLOCKWISE, anti_alias == 1, timeout=40)
    sides = [disk.side for disk in shot.disks]
    assert all(side in SIDES for side in sides), f"expected squares of 256 to 512 pixels, got {sides}"
    senses = sorted(disk.angle in CLOCKWISE for disk in shot.disks)
    assert senses == [False, True], f"expected one disk at an angle of each sense, got {shot.disks}"
    end_with_key(machine, saver)


def test_disks_jump_to_new_places_and_keep_their_sides(machine):
    # A quarter turn a frame: five frames a run, so the places change often.
    saver = start_running_saver(machine, settings={SPEED: 90, COUNT: 1, ANTI_ALIAS: 0})
    places, sides = set(), set()

    def enough_places():
        shot = read_shot(machine, {90, 180, 270}, anti_alias=False)
        if shot.clean:
            places.update((disk.left, disk.top) for disk in shot.disks)
            sides.update(disk.side for disk in shot.disks)
        return len(places) >= 4

    wait_until(enough_places, 20, lambda: f"disks at 4 places, seen only {places}")
    assert len(sides) <= 2, f"the two sides are chosen once, yet the disks had the sides {sorted(sides)}"
    end_with_key(machine, saver)


def test_unturned_disks_leave_the_desktop_picture_unchanged(machine):
    # Speed 0: disk 0 never turns and disk 1 stays at a full turn, both in their places.
    saver = start_running_saver(machine, settings={SPEED: 0, COUNT: 1, ANTI_ALIAS: 0})
    wait_desktop(machine, "the screen to show exactly the desktop picture")
    end_with_key(machine, saver)
