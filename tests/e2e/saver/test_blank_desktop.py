"""A desktop of one flat colour (all a separate screen-saver desktop shows): the saver lays
the user's wallpaper over the screen as the desktop's "fill" style does, or the preview's
sample picture when there is no wallpaper it can load, and turns its disks out of that. A
desktop with anything else on it is photographed as ever.

The machine is the module's own: its root turns flat and its prefix gets a wallpaper, which
no other test should see. Speed 0 leaves both disks unturned, so the whole screen, disks
included, shows exactly what the saver laid under them.
"""
from io import BytesIO
from pathlib import Path

import numpy as np
import pytest
from PIL import Image

from harness import Machine, Screen
from harness.screen import desktop_picture
from harness.settings_file import ANTI_ALIAS, COUNT, SPEED
from saver_picture import wait_clean_shot
from saver_session import end_with_key, start_running_saver

SCREEN = Screen()
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
WALLPAPER_FILE = "wallpaper.bmp"  # in the prefix's C:\
STILL = {SPEED: 0, COUNT: 1, ANTI_ALIAS: 0}
SAMPLE = Path(__file__).resolve().parents[3] / "resources" / "preview_sample.jpg"
# The sample picture is stretched by the platform's smoothing; the screen, shrunk back to the
# sample's size, may differ from the sample by this much on average. Measured: about 7 for
# the laid sample, 127 for a black screen, 95 for the desktop picture.
SAMPLE_MEAN_TOLERANCE = 12


@pytest.fixture(scope="module")
def own_machine(tmp_path_factory):
    machine = Machine(tmp_path_factory.mktemp("blank-desktop"), SCREEN)
    yield machine
    machine.close()


@pytest.fixture
def machine(own_machine):
    yield own_machine
    own_machine.end_programs()


def flat(colour):
    return Image.new("RGB", (SCREEN.width, SCREEN.height), colour)


def set_wallpaper(machine, data):
    """Writes `data` (bytes, or None for no file) as the wallpaper file and names it in the
    registry; `data` "" names no wallpaper at all."""
    path = machine.prefix.path / "drive_c" / WALLPAPER_FILE
    path.unlink(missing_ok=True)
    if data == "":
        machine.prefix.set_registry_value(DESKTOP_KEY, "Wallpaper", "")
        return
    if data is not None:
        path.write_bytes(data)
    machine.prefix.set_registry_value(DESKTOP_KEY, "Wallpaper", "C:\\" + WALLPAPER_FILE)


def bmp_bytes(picture):
    out = BytesIO()
    picture.save(out, "BMP")
    return out.getvalue()


def framed(picture, width, height, frame=(255, 255, 255)):
    """`picture` in the middle of a larger one of `frame` colour: what fill crops away."""
    whole = Image.new("RGB", (width, height), frame)
    whole.paste(picture, ((width - picture.width) // 2, (height - picture.height) // 2))
    return whole


def sample_difference(shot):
    """The mean channel difference between the screen, shrunk to the part of the sample that
    fills a 1024 x 768 screen (fill_layout: columns 1 to 149), and that part of the sample."""
    sample = Image.open(SAMPLE).convert("RGB").crop((1, 0, 150, 112))
    shrunk = shot.resize(sample.size, Image.BOX)
    return float(np.abs(np.asarray(shrunk, np.int16) - np.asarray(sample, np.int16)).mean())


@pytest.mark.parametrize("root_colour", [(0, 0, 0), (0, 128, 128)], ids=["black", "teal"])
@pytest.mark.parametrize("wallpaper_size", [(1024, 768), (1280, 768), (1024, 1000)],
                         ids=["exact-fit", "wider", "taller"])
def test_a_wallpaper_stands_in_for_a_flat_desktop(machine, root_colour, wallpaper_size):
    expected = desktop_picture(SCREEN)
    set_wallpaper(machine, bmp_bytes(framed(expected, *wallpaper_size)))
    machine.show_root(flat(root_colour))
    saver = start_running_saver(machine, settings=STILL)
    machine.wait_for_picture(expected, "the wallpaper's middle over the whole screen, disks included")
    end_with_key(machine, saver)


def test_the_disks_turn_the_wallpaper(machine):
    wallpaper = desktop_picture(SCREEN)
    set_wallpaper(machine, bmp_bytes(wallpaper))
    machine.show_root(flat((0, 0, 0)))
    saver = start_running_saver(machine, settings={SPEED: 50, COUNT: 1, ANTI_ALIAS: 0})
    wait_clean_shot(machine, set(range(50, 360, 50)) | set(range(10, 360, 50)), anti_alias=False, timeout=40,
                    backdrop=wallpaper)
    end_with_key(machine, saver)


def cut_short_bmp():
    whole = bmp_bytes(desktop_picture(SCREEN))
    return whole[:len(whole) // 2]


def huge_jpeg():
    """A real JPEG whose frame header claims 65000 x 65000 pixels."""
    out = BytesIO()
    Image.new("RGB", (16, 16), (200, 30, 30)).save(out, "JPEG")
    data = bytearray(out.getvalue())
    frame = data.index(b"\xff\xc0")
    data[frame + 5:frame + 9] = (65000).to_bytes(2, "big") * 2
    return bytes(data)


@pytest.mark.parametrize("wallpaper", [
    pytest.param("", id="no-wallpaper"),
    pytest.param(None, id="missing-file"),
    pytest.param(b"This is a text, not a picture.\r\n" * 40, id="not-a-picture"),
    pytest.param(cut_short_bmp(), id="cut-short"),
    pytest.param(huge_jpeg(), id="huge"),
])
def test_the_sample_picture_stands_in_without_a_wallpaper_to_load(machine, wallpaper):
    set_wallpaper(machine, wallpaper)
    machine.show_root(flat((0, 0, 0)))
    saver = start_running_saver(machine, settings=STILL)
    machine.wait_for_screen(lambda shot: sample_difference(shot) <= SAMPLE_MEAN_TOLERANCE,
                            "the sample picture over the whole screen",
                            lambda shot: f"a mean difference of {sample_difference(shot):.1f} from the sample")
    end_with_key(machine, saver)


def one_pixel_off(colour):
    picture = flat(colour)
    picture.putpixel((SCREEN.width - 1, SCREEN.height - 1), tuple(255 - c for c in colour))
    return picture


def small_window(colour):
    picture = flat(colour)
    picture.paste((240, 240, 240), (300, 200, 500, 330))
    return picture


@pytest.mark.parametrize("root", [
    pytest.param(one_pixel_off((0, 0, 0)), id="black-one-pixel-off"),
    pytest.param(one_pixel_off((0, 128, 128)), id="teal-one-pixel-off"),
    pytest.param(small_window((58, 110, 165)), id="one-window"),
])
def test_a_desktop_with_anything_on_it_is_photographed(machine, root):
    set_wallpaper(machine, bmp_bytes(desktop_picture(SCREEN)))
    machine.show_root(root)
    saver = start_running_saver(machine, settings=STILL)
    machine.wait_for_picture(root, "the photograph of the desktop over the whole screen")
    end_with_key(machine, saver)
