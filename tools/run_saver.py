#!/usr/bin/python3
"""Runs one of the built programs under Wine; what `make run` and `make run-workbench` run.

    run_saver.py [--mode /s|/c] PATH/TO/Vortelo.scr     the saver (/s, the default) or its
                                                       settings dialog (/c)
    run_saver.py --workbench PATH/TO/VorteloFx.exe     the effects workbench

With $DISPLAY set it runs on that display, in a private Wine prefix under build/run/, until
the program ends (the saver on a key press or a click, the others when you close them).
Without a display it starts a private Xvfb showing the tests' desktop picture, lets the
program show itself, writes a screenshot to build/run/ (screenshot.png for the saver,
settings_dialog.png, workbench.png), prints where, ends the program and tears everything down.
"""
import argparse
import os
import shutil
import sys
import time
from dataclasses import dataclass
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))

from harness import Machine  # noqa: E402
from harness.paths import BUILD  # noqa: E402
from harness.polling import WaitTimeout, wait_for  # noqa: E402
from harness.processes import Process  # noqa: E402
from harness.wine import WinePrefix  # noqa: E402

RUN_DIR = BUILD / "run"
# Wine draws the title bar's buttons with Marlett, which Debian's fonts-wine installs but this
# Wine does not load from there: it finds it in the prefix's own Fonts folder.
TITLE_BAR_FONT = Path("/usr/share/wine/fonts/marlett.ttf")
WINDOW_TIMEOUT = 30
END_TIMEOUT = 10


@dataclass(frozen=True)
class Showing:
    """How one program is shown without a display."""
    what: str
    arguments: tuple
    caption: str
    screenshot: str
    end_keys: tuple  # what a user presses to end it
    animated: bool  # the saver moves all the time; the windows hold still once drawn


SAVER_MODES = {
    "/s": Showing("the running saver", ("/s",), "Vortelo_Main", "screenshot.png", ("space",), True),
    "/c": Showing("the settings dialog", ("/c",), "Vorteloの設定", "settings_dialog.png", ("alt+F4",), False),
}
WORKBENCH = Showing("the effects workbench", (), "VorteloFx", "workbench.png", ("alt+f", "x"), False)
SAVER_SHOW_SECONDS = 3  # the point is to let the animation run a while
STILL_SECONDS = 0.5


def give_title_bar_glyphs(prefix):
    """Puts Marlett into the prefix, so that programs started from now on draw the title bar's
    buttons as glyphs rather than the letters that stand for them."""
    if TITLE_BAR_FONT.is_file():
        shutil.copy2(TITLE_BAR_FONT, prefix.path / "drive_c" / "windows" / "Fonts")


def run_on_display(program, showing, display):
    prefix = WinePrefix(RUN_DIR / "wineprefix", display)
    try:
        give_title_bar_glyphs(prefix)
        prefix.start()
        process = Process(["wine", program, *showing.arguments], env=prefix.env, log_stem=RUN_DIR / program.stem,
                          cwd=program.parent)
        try:
            code = process.wait(timeout=None)
        finally:
            process.end()
        print(f"{program.name} ended with exit code {code}")
        return 0 if code == 0 else 1
    finally:
        prefix.remove()


def wait_changed_and_still(look, before, timeout, what):
    """Polls `look()` (a picture as an array) until it differs from `before` and has held still
    for STILL_SECONDS, and returns it: a window that has drawn itself, an effect that is done."""
    last = [None, 0.0]  # the last picture and since when it has shown

    def changed_and_still(picture):
        now = time.monotonic()
        if last[0] is None or not np.array_equal(picture, last[0]):
            last[:] = [picture, now]
        return not np.array_equal(picture, before) and now - last[1] >= STILL_SECONDS

    return wait_for(look, changed_and_still, timeout, what,
                    lambda picture: "it still shows what it showed before, or keeps changing")


def wait_drawn(machine, window):
    """Waits until the window's place on the screen shows more than the desktop and holds still."""
    x, y, width, height = machine.x11.geometry(window)
    desktop = np.asarray(machine.desktop)[y:y + height, x:x + width]
    wait_changed_and_still(lambda: np.asarray(machine.screenshot())[y:y + height, x:x + width], desktop,
                           WINDOW_TIMEOUT, "the window to be drawn")


def run_headless(program_file, showing):
    work_dir = RUN_DIR / "machine"
    shutil.rmtree(work_dir, ignore_errors=True)
    machine = Machine(work_dir)
    try:
        give_title_bar_glyphs(machine.prefix)
        folder = work_dir / "program"
        folder.mkdir()
        program = machine.start(shutil.copy2(program_file, folder), *showing.arguments, folder=folder)
        try:
            window = program.wait_window(showing.caption, timeout=WINDOW_TIMEOUT)
            if showing.animated:
                time.sleep(SAVER_SHOW_SECONDS)
            else:
                wait_drawn(machine, window)
        except WaitTimeout as timeout:
            print(f"{showing.what} ({showing.caption!r}) did not show within {WINDOW_TIMEOUT} s ({timeout}); "
                  "no screenshot")
            return 1
        except AssertionError as failure:
            print(f"{program_file.name} ended without showing {showing.what} ({failure}). No screenshot.")
            return 1
        screenshot = RUN_DIR / showing.screenshot
        machine.screenshot().save(screenshot)
        print(f"screenshot of {showing.what}: {screenshot}")
        machine.x11.key(*showing.end_keys)
        try:
            code = program.wait(timeout=END_TIMEOUT)
            print(f"{program_file.name} ended on {' then '.join(showing.end_keys)} with exit code {code}")
        except WaitTimeout:
            print(f"{program_file.name} did not end within {END_TIMEOUT} s of {' then '.join(showing.end_keys)}")
            return 1
        return 0
    finally:
        machine.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", type=Path, help="the built Vortelo.scr (or VorteloFx.exe with --workbench)")
    choice = parser.add_mutually_exclusive_group()
    choice.add_argument("--mode", choices=sorted(SAVER_MODES), default="/s",
                        help="the saver's command line: /s the saver, /c its settings dialog")
    choice.add_argument("--workbench", action="store_true", help="the program is the workbench VorteloFx.exe")
    options = parser.parse_args()
    program = options.program.resolve()
    showing = WORKBENCH if options.workbench else SAVER_MODES[options.mode]
    if not program.is_file():
        print(f"{program} does not exist: build it first (cmake --build --preset win32 --target {program.stem})")
        return 1
    RUN_DIR.mkdir(parents=True, exist_ok=True)
    display = os.environ.get("DISPLAY")
    return run_on_display(program, showing, display) if display else run_headless(program, showing)


if __name__ == "__main__":
    sys.exit(main())
