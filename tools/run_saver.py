#!/usr/bin/python3
"""Runs the screen saver under Wine in saver mode (/s); what `make run` runs after building.

    run_saver.py PATH/TO/Vortelo.scr

With $DISPLAY set it runs on that display, in a private Wine prefix under build/run/, until
the saver ends (a key press or a click). Without a display it starts a private Xvfb showing
the tests' desktop picture, lets the saver run for a few seconds, writes a screenshot to
build/run/screenshot.png and tears everything down.
"""
import argparse
import os
import shutil
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))

from harness import Machine  # noqa: E402
from harness.paths import BUILD  # noqa: E402
from harness.polling import WaitTimeout  # noqa: E402
from harness.processes import Process  # noqa: E402
from harness.wine import WinePrefix  # noqa: E402

RUN_DIR = BUILD / "run"
SAVER_CAPTION = "Vortelo_Main"
WINDOW_TIMEOUT = 30
SHOW_SECONDS = 3
END_TIMEOUT = 10


def run_on_display(saver, display):
    prefix = WinePrefix(RUN_DIR / "wineprefix", display)
    try:
        prefix.start()
        process = Process(["wine", saver, "/s"], env=prefix.env, log_stem=RUN_DIR / "saver", cwd=saver.parent)
        try:
            code = process.wait(timeout=None)
        finally:
            process.end()
        print(f"the saver ended with exit code {code}")
        return 0 if code == 0 else 1
    finally:
        prefix.remove()


def run_headless(saver):
    work_dir = RUN_DIR / "machine"
    shutil.rmtree(work_dir, ignore_errors=True)
    machine = Machine(work_dir)
    try:
        program = machine.start_saver("/s", program=saver)
        try:
            program.wait_window(SAVER_CAPTION, timeout=WINDOW_TIMEOUT)
        except WaitTimeout:
            print(f"the saver window ({SAVER_CAPTION!r}) did not appear within {WINDOW_TIMEOUT} s; no screenshot")
            return 1
        except AssertionError as failure:
            print(f"the saver ended without showing its window ({failure}); "
                  "the saver window is probably not built yet. No screenshot.")
            return 1
        time.sleep(SHOW_SECONDS)  # the point is to let the animation run a while
        screenshot = RUN_DIR / "screenshot.png"
        machine.screenshot().save(screenshot)
        print(f"screenshot of the running saver: {screenshot}")
        machine.x11.key("space")  # a key press ends the saver
        try:
            code = program.wait(timeout=END_TIMEOUT)
            print(f"the saver ended on a key press with exit code {code}")
        except WaitTimeout:
            print(f"the saver did not end within {END_TIMEOUT} s of a key press")
            return 1
        return 0
    finally:
        machine.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("saver", type=Path, help="the built Vortelo.scr")
    saver = parser.parse_args().saver.resolve()
    if not saver.is_file():
        print(f"{saver} does not exist: build it first (cmake --build --preset win32 --target Vortelo)")
        return 1
    RUN_DIR.mkdir(parents=True, exist_ok=True)
    display = os.environ.get("DISPLAY")
    return run_on_display(saver, display) if display else run_headless(saver)


if __name__ == "__main__":
    sys.exit(main())
