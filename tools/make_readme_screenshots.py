#!/usr/bin/python3
"""Makes the README's three screenshots from the real programs under Wine:

- docs/screenshots/saver.png: the saver (/s, anti-aliased) turning its disks over the sample desktop of
  tools/make_sample_picture.py, on a private 1024 x 768 Xvfb screen, scaled to 640 x 480;
- docs/screenshots/settings_dialog.png: the settings dialog (/c) with speed 10, count 3 and
  anti-aliasing on, cut to its window;
- docs/screenshots/workbench.png: VorteloFx.exe with the sample desktop opened as a bitmap file
  that fills its picture box, turned by 20 degrees (Effects > Rotate), cut to its window.

The private Wine prefix gets Wine's Marlett font, so the title bars' buttons show their glyphs.
All are palette PNGs, so together they stay well under a few hundred KB. The disks' places
are random, so each run gives another saver picture. Needs the win32 build and
/usr/bin/python3 (Pillow, numpy). Usage:
    tools/make_readme_screenshots.py [FOLDER]     (default: docs/screenshots/)
"""
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

TOOLS = Path(__file__).resolve().parent
sys.path[:0] = [str(TOOLS), str(TOOLS.parent / "tests" / "support"), str(TOOLS.parent / "tests" / "e2e")]

from harness import Machine, Screen  # noqa: E402
from harness.paths import REPO  # noqa: E402
from make_sample_picture import sample_desktop, shot_of_turning_saver, show_sample_desktop  # noqa: E402
from run_saver import give_title_bar_glyphs, wait_changed_and_still  # noqa: E402
from settings_dialog_window import SettingsDialog  # noqa: E402
from workbench_session import View, Workbench  # noqa: E402

SCREEN = Screen(1024, 768)
SAVER_SIZE = (640, 480)
WORKBENCH_SIZE = (560, 440)  # outer, so that its picture shows at a readable scale
TURN = 20  # degrees


def small_png(picture, path, colours):
    picture.quantize(colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(path, optimize=True)
    print(f"wrote {path} ({picture.width} x {picture.height}, {path.stat().st_size // 1024} KB)")


def window_shot(machine, window):
    """The screen cut to a window's outer rectangle: its frame and nothing beside it."""
    x, y, width, height = machine.x11.geometry(window)
    return machine.screenshot().crop((x, y, x + width, y + height))


def dialog_shot(machine):
    dialog = SettingsDialog(machine)
    dialog.wait_marked(1)
    shot = window_shot(machine, dialog.window)
    dialog.click_button("Cmd_Can")
    dialog.wait_closed()
    return shot


def workbench_shot(machine, work):
    workbench = Workbench(machine)
    workbench.resize(*WORKBENCH_SIZE)
    picture = sample_desktop(machine.screen).convert("RGB").resize(workbench.size, Image.LANCZOS)
    path = Path(work) / "desktop.bmp"
    picture.save(path)
    workbench.open(path)
    opened = workbench.wait_view(View.of(workbench.size, np.asarray(picture)), what="the opened picture")
    workbench.rotate(TURN)
    wait_changed_and_still(workbench.shown, opened, 10, f"the picture turned by {TURN} degrees")
    shot = window_shot(machine, workbench.window)
    workbench.close()
    return shot


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="vortelo-readme-") as work:
        machine = Machine(Path(work), SCREEN)
        try:
            give_title_bar_glyphs(machine.prefix)
            saver = shot_of_turning_saver(machine, show_sample_desktop(machine, work))
            dialog = dialog_shot(machine)
            workbench = workbench_shot(machine, work)
        finally:
            machine.close()
    small_png(saver.resize(SAVER_SIZE, Image.LANCZOS), folder / "saver.png", 128)
    small_png(dialog, folder / "settings_dialog.png", 256)
    small_png(workbench, folder / "workbench.png", 256)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "docs" / "screenshots")
