#!/usr/bin/python3
"""Makes the README's two screenshots from the real program under Wine:

- docs/screenshots/saver.png: the saver (/s, anti-aliased) turning its disks over the sample desktop of
  tools/make_sample_picture.py, on a private 1024 x 768 Xvfb screen, scaled to 640 x 480;
- docs/screenshots/settings_dialog.png: the settings dialog (/c) over the same desktop,
  with speed 10, count 3 and anti-aliasing on, cut out with a small margin.

Both are palette PNGs, so together they stay well under a few hundred KB. The disks' places
are random, so each run gives another saver picture. Needs the win32 build and
/usr/bin/python3 (Pillow, numpy). Usage:
    tools/make_readme_screenshots.py [FOLDER]     (default: docs/screenshots/)
"""
import sys
import tempfile
from pathlib import Path

from PIL import Image

TOOLS = Path(__file__).resolve().parent
sys.path[:0] = [str(TOOLS), str(TOOLS.parent / "tests" / "support"), str(TOOLS.parent / "tests" / "e2e")]

from harness import Machine, Screen  # noqa: E402
from harness.paths import REPO  # noqa: E402
from make_sample_picture import shot_of_turning_saver, show_sample_desktop  # noqa: E402
from settings_dialog_window import SettingsDialog  # noqa: E402

SCREEN = Screen(1024, 768)
SAVER_SIZE = (640, 480)
MARGIN = 12  # desktop around the dialog


def small_png(picture, path, colours):
    picture.quantize(colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(path, optimize=True)
    print(f"wrote {path} ({picture.width} x {picture.height}, {path.stat().st_size // 1024} KB)")


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="vortelo-readme-") as work:
        machine = Machine(Path(work), SCREEN)
        try:
            saver_shot = shot_of_turning_saver(machine, show_sample_desktop(machine, work))

            dialog = SettingsDialog(machine)
            dialog.wait_marked(1)
            x, y, width, height = dialog.outer
            dialog_shot = machine.screenshot().crop((x - MARGIN, y - MARGIN, x + width + MARGIN, y + height + MARGIN))
            dialog.click_button("Cmd_Can")
            dialog.wait_closed()
        finally:
            machine.close()
    small_png(saver_shot.resize(SAVER_SIZE, Image.LANCZOS), folder / "saver.png", 128)
    small_png(dialog_shot, folder / "settings_dialog.png", 256)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "docs" / "screenshots")
