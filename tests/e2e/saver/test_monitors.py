"""The saver on a desktop of two monitors (Xorg with the dummy driver; the second monitor
right or left of the primary): its window covers both with their own photograph, the disks
roam both, and a key or a click on the second monitor ends it as on one."""
import pytest
from PIL import ImageOps

from harness.polling import wait_until
from harness.screen import TWO_MONITORS, TWO_MONITORS_LEFT, describe_difference, same_picture
from harness.settings_file import ANTI_ALIAS, COUNT, SPEED
from saver_picture import read_shot, wait_animating
from saver_session import (END_TIMEOUT, SAVER_CAPTION, clear_screen_saver_active, start_running_saver,
                           system_state)

LAYOUTS = pytest.mark.parametrize("machine", [TWO_MONITORS, TWO_MONITORS_LEFT], indirect=True,
                                  ids=["second-right", "second-left"])
# Speed 0: the disks stand still and unturned, so the screen is the photograph exactly.
UNTURNED = {SPEED: 0, COUNT: 1, ANTI_ALIAS: 0}
# Five frames a run: the disks change places, and so monitors, often.
QUICK_RUNS = {SPEED: 90, COUNT: 1, ANTI_ALIAS: 0}
QUICK_RUN_ANGLES = {90, 180, 270}
TURNING = {SPEED: 7, COUNT: 1, ANTI_ALIAS: 0}
SAVER_STOPPED = {"screen_saver_running": "0", "screen_saver_active": "1", "cursor_hidden": "0"}
PATCH = (200, 150)


def _monitor_pictures(machine, picture):
    return [picture.crop((x, y, x + w, y + h)) for x, y, w, h in machine.screen.monitor_rects]


def _monitors_differ(machine, shot, expected):
    """Why the monitors of `shot` do not show `expected`, or "" when they do. The part of the
    root that no monitor shows may hold anything."""
    depth = machine.screen.depth
    return "; ".join(f"monitor {index}: {describe_difference(seen, wanted, depth)}"
                     for index, (seen, wanted) in enumerate(zip(_monitor_pictures(machine, shot),
                                                                _monitor_pictures(machine, expected)))
                     if not same_picture(seen, wanted, depth))


def _lies_inside(disk, rect):
    x, y, w, h = rect
    return x <= disk.left and disk.left + disk.side <= x + w and y <= disk.top and disk.top + disk.side <= y + h


DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


@pytest.mark.parametrize("machine, dpi", [
    pytest.param(TWO_MONITORS, 96, id="second-right"),
    pytest.param(TWO_MONITORS_LEFT, 96, id="second-left"),
    # One DPI for every monitor: the photograph stays the monitors' own pixels.
    pytest.param(TWO_MONITORS_LEFT, 144, id="second-left-144dpi", marks=pytest.mark.private_wine),
], indirect=["machine"])
def test_every_monitor_shows_its_own_photograph(machine, dpi):
    if dpi != 96:
        machine.prefix.set_registry_value(DESKTOP_KEY, "LogPixels", dpi, "REG_DWORD")
    # Another program's window on each monitor, in colours the desktop has nowhere near.
    shown, expected = [], machine.desktop.copy()
    for x, y, w, h in machine.screen.monitor_rects:
        place = (x + w - PATCH[0] - 60, y + h - PATCH[1] - 60)
        patch = ImageOps.invert(machine.desktop.crop((*place, place[0] + PATCH[0], place[1] + PATCH[1])))
        shown.append(machine.show_picture(patch, *place))
        expected.paste(patch, place)
    machine.wait_for_screen(lambda shot: not _monitors_differ(machine, shot, expected),
                            "a window on each monitor", lambda shot: _monitors_differ(machine, shot, expected))

    saver = start_running_saver(machine, settings=UNTURNED)
    window = saver.wait_window(SAVER_CAPTION)
    assert machine.x11.geometry(window) == (0, 0, machine.screen.width, machine.screen.height), \
        "the saver window must cover the whole root, every monitor"
    # With the windows gone, only the saver's photograph can still show them.
    for process in shown:
        process.end()
    wait_until(lambda: not any(machine.x11.caption(w).startswith("ImageMagick") for w in machine.x11.windows()), 10,
               "the picture windows to close")
    machine.wait_for_screen(lambda shot: not _monitors_differ(machine, shot, expected),
                            "each monitor to show its photograph, the closed windows included",
                            lambda shot: _monitors_differ(machine, shot, expected))
    machine.x11.key("space")
    assert saver.wait(END_TIMEOUT) == 0


@LAYOUTS
def test_disks_roam_every_monitor_each_inside_one(machine):
    saver = start_running_saver(machine, settings=QUICK_RUNS)
    monitors = machine.screen.monitor_rects
    visited, outside = set(), []

    def every_monitor_visited():
        shot = read_shot(machine, QUICK_RUN_ANGLES, anti_alias=False)
        for disk in shot.disks:
            inside = [index for index, rect in enumerate(monitors) if _lies_inside(disk, rect)]
            visited.update(inside)
            if not inside:
                outside.append(disk)
        return len(visited) == len(monitors) or outside

    wait_until(every_monitor_visited, 30, lambda: f"disks on every monitor {monitors}; seen on {sorted(visited)}")
    assert not outside, f"disks not inside one monitor {monitors}: {outside}"
    machine.x11.key("space")
    assert saver.wait(END_TIMEOUT) == 0


@LAYOUTS
@pytest.mark.parametrize("ending", ["key", "click"])
def test_key_or_click_on_the_second_monitor_ends_the_saver_and_restores_the_system(machine, ending):
    clear_screen_saver_active(machine)
    saver = start_running_saver(machine, settings=TURNING)
    wait_animating(machine)
    x, y, w, h = machine.screen.monitor_rects[1]
    # Near the second monitor's bottom, away from where the disks wait before their first frame.
    point = (x + 30, y + h - 30) if x else (x + w - 30, y + h - 30)
    if ending == "key":
        machine.x11.move_pointer(*point)  # the key comes while the pointer is on the second monitor
        machine.x11.key("Escape")
    else:
        machine.x11.click(*point)
    code = saver.wait(END_TIMEOUT)
    assert code == 0, f"expected the saver to end with exit code 0 on a {ending} on the second monitor, got {code}"
    assert system_state(machine) == SAVER_STOPPED
    assert machine.leftovers() == []
