#!/usr/bin/python3
"""Makes the preview's sample picture (resources/preview_sample.jpg) from the real saver.

A sample desktop drawn here (icons down the left, an open window near the top left, a task
bar along the bottom) is shown on a private Xvfb screen eight times the picture's size; the
built saver (build/win32/Vortelo.scr /s) runs over it under Wine, and the screenshot in which
its disks are turned furthest against the desktop is scaled down to 152 x 112 and saved as a
JPEG. The disks' places are random, so each run gives another picture.

Needs the win32 build and /usr/bin/python3 (Pillow, numpy). Usage:
    tools/make_sample_picture.py [OUTPUT]     (default: resources/preview_sample.jpg)
"""
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))

from harness import Machine, Screen  # noqa: E402
from harness.paths import REPO  # noqa: E402
from harness.settings_file import ANTI_ALIAS  # noqa: E402

PICTURE_SIZE = (152, 112)
SCALE = 8
SCREEN = Screen(PICTURE_SIZE[0] * SCALE, PICTURE_SIZE[1] * SCALE)
SAVER_CAPTION = "Vortelo_Main"
SHOTS = 24  # screenshots to choose from while the disks turn
MOST_COVERED = 0.4  # of the screen, by the disks

DESKTOP = (0, 128, 128)
FACE = (192, 192, 192)
LIGHT, SHADOW, DARK = (255, 255, 255), (128, 128, 128), (0, 0, 0)
TITLE = (0, 0, 128)


def raised(draw, box):
    """A 3-D box in the classic desktop's greys."""
    left, top, right, bottom = box
    draw.rectangle(box, fill=FACE)
    draw.line([(left, bottom), (left, top), (right, top)], fill=LIGHT, width=2)
    draw.line([(left, bottom), (right, bottom), (right, top)], fill=DARK, width=2)


def draw_icons(draw):
    colours = [(255, 255, 0), (255, 255, 255), (0, 255, 0), (255, 0, 255), (255, 128, 0), (0, 160, 255)]
    for row, colour in enumerate(colours):
        x, y = 40, 36 + row * 120
        draw.rectangle([x, y, x + 64, y + 56], fill=colour, outline=DARK, width=3)
        draw.rectangle([x + 10, y + 12, x + 54, y + 24], fill=SHADOW)
        draw.rectangle([x - 14, y + 72, x + 78, y + 90], fill=TITLE)  # the selected name's band
        draw.text((x - 8, y + 75), f"Item {row + 1}", fill=LIGHT)


def draw_window(draw):
    box = (200, 60, 820, 520)
    raised(draw, box)
    left, top, right, _ = box
    for x in range(left + 6, right - 5):  # a title bar fading from navy to blue
        t = (x - left) / (right - left)
        draw.line([(x, top + 6), (x, top + 44)], fill=(0, int(40 * t), int(128 + 100 * t)))
    draw.text((left + 16, top + 18), "My Documents", fill=LIGHT)
    for i, x in enumerate((right - 120, right - 80, right - 40)):
        raised(draw, (x, top + 12, x + 30, top + 38))
        draw.line([(x + 8, top + 30 - i * 5), (x + 22, top + 30 - i * 5)], fill=DARK, width=3)
    draw.rectangle([left + 10, top + 56, right - 10, top + 80], fill=FACE, outline=SHADOW)
    draw.rectangle([left + 10, top + 90, right - 10, box[3] - 10], fill=LIGHT, outline=SHADOW, width=2)
    for row in range(8):
        y = top + 110 + row * 40
        draw.rectangle([left + 30, y, left + 60, y + 26], fill=(255, 220, 80), outline=DARK)
        draw.rectangle([left + 80, y + 8, left + 80 + 60 * (row % 4 + 3), y + 18], fill=SHADOW)


def draw_taskbar(draw, width, height):
    top = height - 56
    raised(draw, (0, top, width - 1, height - 1))
    raised(draw, (6, top + 8, 150, height - 8))
    draw.rectangle([18, top + 18, 46, height - 18], fill=(255, 0, 0))
    draw.text((58, top + 20), "Start", fill=DARK)
    raised(draw, (170, top + 8, 520, height - 8))
    draw.text((190, top + 20), "My Documents", fill=DARK)
    clock = (width - 140, top + 8, width - 8, height - 8)
    draw.rectangle(clock, fill=FACE, outline=SHADOW, width=2)
    draw.text((clock[0] + 40, top + 20), "12:00", fill=DARK)


def sample_desktop(screen):
    picture = Image.new("RGB", (screen.width, screen.height), DESKTOP)
    draw = ImageDraw.Draw(picture)
    draw_icons(draw)
    draw_window(draw)
    draw_taskbar(draw, screen.width, screen.height)
    return picture


def turned_furthest(machine, desktop):
    """Of several screenshots of the running saver, the one that differs most from the
    desktop (its disks are turned furthest), among those that still show the desktop
    around the disks: two disks cover at most 38 % of this screen."""
    plain = np.asarray(desktop, np.int16)
    best, best_difference = None, -1
    for _ in range(SHOTS):
        shot = machine.screenshot()
        difference = np.abs(np.asarray(shot, np.int16) - plain).max(axis=2)
        if np.count_nonzero(difference) > MOST_COVERED * difference.size:
            continue
        if int(difference.sum()) > best_difference:
            best, best_difference = shot, int(difference.sum())
    if best is None:
        raise RuntimeError(f"the saver never showed the desktop around its disks in {SHOTS} screenshots")
    return best


def show_sample_desktop(machine, work):
    """Shows the sample desktop on the machine's screen and returns it."""
    desktop = sample_desktop(machine.screen)
    desktop.save(Path(work) / "sample-desktop.png")
    machine.x11.set_root_picture(Path(work) / "sample-desktop.png")
    machine.wait_for_picture(desktop, "the sample desktop to show")
    return desktop


def shot_of_turning_saver(machine, desktop):
    """Runs the saver over the desktop and returns its screenshot with the disks turned furthest."""
    saver = machine.start_saver("/s", settings={ANTI_ALIAS: " 1"})
    saver.wait_window(SAVER_CAPTION)
    shot = turned_furthest(machine, desktop)
    machine.x11.key("space")
    saver.wait()
    return shot


def main(output):
    with tempfile.TemporaryDirectory(prefix="vortelo-sample-") as work:
        machine = Machine(Path(work), SCREEN)
        try:
            shot = shot_of_turning_saver(machine, show_sample_desktop(machine, work))
        finally:
            machine.close()
    picture = shot.resize(PICTURE_SIZE, Image.LANCZOS)
    picture.save(output, "JPEG", quality=90, optimize=True)
    print(f"wrote {output} ({picture.width} x {picture.height})")


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "resources" / "preview_sample.jpg")
