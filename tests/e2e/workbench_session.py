"""VorteloFx.exe on a test machine, driven as a user would: its menus by their access keys,
the real common dialogs by typing a path and pressing Enter, and its picture box read from
screenshots, always by polling with a deadline."""
from pathlib import Path

import numpy as np
from PIL import Image

from harness import wait_until
from harness.paths import workbench_path
from harness.polling import WaitTimeout, wait_for
from harness.wine import WinePrefix

CAPTION = "VorteloFx"
BACK_COLOUR = (0x2F, 0x4F, 0x4F)  # the picture box's
OPEN_TITLE = "Load a Picture file"
SAVE_TITLE = "Save Picture file"
COLOUR_TITLE = "色"  # the colour dialog's own title on a Japanese system
DATA = Path(__file__).resolve().parent / "data"


def colour_number(rgb):
    """The platform's colour number: red in the low byte."""
    return rgb[0] | rgb[1] << 8 | rgb[2] << 16


def picture(name):
    """A sample picture file of tests/e2e/data as an RGB array, rows top-down."""
    with Image.open(DATA / name) as image:
        return np.asarray(image.convert("RGB"))


def difference(shown, expected, mask=None):
    """The largest channel difference where `mask` holds, with the first place it occurs."""
    delta = np.abs(shown.astype(np.int16) - expected.astype(np.int16)).max(axis=2)
    if mask is not None:
        delta = np.where(mask, delta, 0)
    worst = int(delta.max())
    y, x = np.unravel_index(int(delta.argmax()), delta.shape)
    return worst, (int(x), int(y))


SWATCH = 12  # the side of the fill colour's swatch on the Effects menu, in pixels


def swatches(shot, rgb, side=SWATCH):
    """Top-left corners of the side x side squares of exactly this colour in a screenshot
    whose one-pixel ring around holds none of it: a swatch, not a patch of a larger area."""
    same = np.all(np.asarray(shot)[:, :, :3] == rgb, axis=2).astype(np.int32)
    total = np.pad(same, ((1, 0), (1, 0))).cumsum(0).cumsum(1)

    def count(size):  # of colour pixels in every size x size window, by its top-left corner
        return total[size:, size:] - total[:-size, size:] - total[size:, :-size] + total[:-size, :-size]

    inner, outer = count(side), count(side + 2)
    full = inner[1:outer.shape[0] + 1, 1:outer.shape[1] + 1] == side * side
    alone = outer[:full.shape[0], :full.shape[1]] == side * side
    ys, xs = np.nonzero(full & alone)
    return [(int(x) + 1, int(y) + 1) for x, y in zip(xs, ys)]


class View:
    """What the picture box should show: the expected RGB pixels, the pixels that count, and
    how far a channel may be off (a JPEG decoder's rounding, say)."""

    def __init__(self, pixels, mask=None, tolerance=0):
        self.pixels, self.mask, self.tolerance = pixels, mask, tolerance

    @classmethod
    def of(cls, size, top_left=None, mask=None, tolerance=0):
        """The box's back colour with `top_left` (an RGB array) in its top-left corner, cut to
        the box; `mask` (of top_left's shape) leaves unchecked pixels of the picture out."""
        width, height = size
        pixels = np.empty((height, width, 3), np.uint8)
        pixels[...] = BACK_COLOUR
        full_mask = np.ones((height, width), bool)
        if top_left is not None:
            h, w = min(top_left.shape[0], height), min(top_left.shape[1], width)
            pixels[:h, :w] = top_left[:h, :w]
            if mask is not None:
                full_mask[:h, :w] = mask[:h, :w]
        return cls(pixels, full_mask, tolerance)

    def matches(self, shown):
        return shown.shape == self.pixels.shape and difference(shown, self.pixels, self.mask)[0] <= self.tolerance

    def describe(self, shown):
        if shown.shape != self.pixels.shape:
            return f"a box of {shown.shape[1]} x {shown.shape[0]}, expected {self.pixels.shape[1]} x {self.pixels.shape[0]}"
        worst, (x, y) = difference(shown, self.pixels, self.mask)
        return (f"a channel {worst} off (at most {self.tolerance} allowed) first at {x},{y}: "
                f"shown {tuple(int(v) for v in shown[y, x])}, expected {tuple(int(v) for v in self.pixels[y, x])}")


class DialogDriver:
    """Waits for the dialogs a program shows and for them to close."""

    def __init__(self, machine):
        self.machine = machine
        self.x11 = machine.x11

    def wait_window(self, caption, timeout=10):
        """The window with this caption, once it shows."""
        return wait_until(lambda: self.x11.windows(caption=caption), timeout,
                          lambda: f"a window captioned {caption!r}; shown: {self.x11.describe_windows()}")[0]

    def wait_gone(self, window, timeout=10):
        wait_until(lambda: window not in self.x11.windows(), timeout, f"window {window:#x} to close")


def define_colour(driver, rgb, add_to_custom=False, confirm=True):
    """Answers the colour dialog `driver` (a DialogDriver) waits for: opens its colour
    definition, types `rgb` into the red, green and blue fields (by their access keys),
    optionally adds it to the custom colours, then presses Enter (or Escape when not
    `confirm`)."""
    dialog = driver.wait_window(COLOUR_TITLE)
    x11 = driver.x11
    x11.key("alt+d")
    for key, value in zip("rgb", rgb):
        x11.key(f"alt+{key}")
        x11.key("ctrl+a")
        x11.type_text(str(value))
    if add_to_custom:
        x11.key("alt+a")
    x11.key("Return" if confirm else "Escape")
    driver.wait_gone(dialog)


class Workbench(DialogDriver):
    """A running VorteloFx.exe. Its folder is the run folder the machine gave it."""

    def __init__(self, machine):
        super().__init__(machine)
        self.program = machine.start(workbench_path())
        self.folder = self.program.folder
        self.window = self.program.wait_window(CAPTION)
        self.area = self._client_area()
        # Ready once the box shows its starting picture: back colour at the corner, picture in the middle.
        wait_for(self.shown, self._is_start_picture, 10, f"{CAPTION} to show its starting picture",
                 lambda shown: f"the corner {tuple(shown[0, 0])}, the middle {tuple(self._middle(shown))}")

    def _client_area(self, *outer_size):
        """(x, y, width, height) of the client area on the screen, after giving the window
        this outer size when one is given."""
        return tuple(int(v) for v in self.machine.helper_output("window_client", CAPTION, *outer_size).split())

    def resize(self, width, height):
        """Gives the window this outer size, as dragging its frame would."""
        self.area = self._client_area(width, height)

    @property
    def size(self):
        return self.area[2], self.area[3]

    def _middle(self, shown):
        return shown[self.size[1] // 2, self.size[0] // 2]

    def _is_start_picture(self, shown):
        return tuple(shown[0, 0]) == BACK_COLOUR and tuple(self._middle(shown)) != BACK_COLOUR

    def shown(self):
        """The picture box as the screen shows it now (RGB array)."""
        x, y, width, height = self.area
        return np.asarray(self.machine.screenshot())[y:y + height, x:x + width]

    def wait_view(self, view, timeout=5, what="the expected picture"):
        """Polls the screen until the box shows `view`; returns what it showed."""
        return wait_for(self.shown, view.matches, timeout, f"the box to show {what}", view.describe)

    # The menus, by their access keys.
    def command(self, menu_key, command_key):
        # The drop-down takes the next key only once it is open, and it opens as a window
        # of the program's own: wait for that window rather than for a fixed time.
        before = set(self.x11.windows(pid=self.program.pid))
        self.x11.focus(self.window)
        self.x11.key(f"alt+{menu_key}")
        wait_until(lambda: set(self.x11.windows(pid=self.program.pid)) - before, 10,
                   lambda: f"the menu of alt+{menu_key} to open; shown: {self.x11.describe_windows()}")
        self.x11.key(command_key)

    def _answer_file_dialog(self, title, path):
        dialog = self.wait_window(title)
        if path is None:
            self.x11.key("Escape")
        else:
            self.x11.type_text(WinePrefix.windows_path(path) if isinstance(path, Path) else path)
            self.x11.key("Return")
        self.wait_gone(dialog)

    def open(self, path=None):
        """File > Open; types `path` (a Linux path or a Windows name) and presses Enter, or
        cancels the dialog when `path` is None."""
        self.command("f", "o")
        self._answer_file_dialog(OPEN_TITLE, path)

    def save(self, path=None):
        """File > Save; types `path` and presses Enter, or cancels when `path` is None."""
        self.command("f", "s")
        self._answer_file_dialog(SAVE_TITLE, path)

    def undo(self):
        self.command("e", "u")

    def reset(self):
        self.command("e", "r")

    def apply(self, command_key, title, *answers):
        """An effect of the Effects menu: answers its prompts (titled `title`) in turn."""
        self.command("c", command_key)
        for answer in answers:
            prompt = self.wait_window(title)
            self.x11.type_text(str(answer))
            self.x11.key("Return")
            self.wait_gone(prompt)

    def rotate(self, angle, anti_alias=True):
        """Effects > Rotate."""
        self.apply("r", "Rotate", angle, 1 if anti_alias else 0)

    def pick_colour(self, rgb):
        """Effects > Fill colour: defines the colour in the dialog's red, green and blue fields
        and presses Enter."""
        self.command("c", "f")
        define_colour(self, rgb)

    def wait_fill_swatch(self, rgb):
        """Opens the Effects menu and waits for its fill command's swatch in this colour;
        closes the menu again and returns where the swatch showed."""
        self.x11.focus(self.window)
        self.x11.key("alt+c")
        try:
            shot = self.machine.wait_for_screen(lambda shot: len(swatches(shot, rgb)) == 1,
                                                f"a swatch of {rgb} on the Effects menu",
                                                lambda shot: f"swatches of that colour at {swatches(shot, rgb)}", timeout=5)
        finally:
            self.x11.key("Escape")
            self.x11.key("Escape")
        return swatches(shot, rgb)[0]

    def message(self):
        """The text and icon of the message box titled with the workbench's caption, which
        is then answered with OK."""
        lines = self.machine.helper_output("message_box_report", CAPTION).splitlines()
        return lines[0], lines[1]

    def close(self):
        self.command("f", "x")
        code = self.program.wait()
        assert code == 0, f"{CAPTION} ended with exit code {code}"

