"""The size and colour depth of a test display, its monitors, and the desktop picture shown
on it."""
from dataclasses import dataclass

import numpy as np
from PIL import Image


@dataclass(frozen=True)
class Screen:
    """A display of `width` x `height` pixels (the whole X root window). `monitors`, when
    given, is a tuple of (x, y, width, height) rectangles in X root coordinates, the primary
    first; the root must hold them all. Without it the display is one monitor."""
    width: int = 1024
    height: int = 768
    depth: int = 24
    monitors: tuple = None

    def __post_init__(self):
        for x, y, width, height in self.monitors or ():
            if x < 0 or y < 0 or width <= 0 or height <= 0 or x + width > self.width or y + height > self.height:
                raise ValueError(f"the monitor {(x, y, width, height)} does not lie on a {self.width} x "
                                 f"{self.height} root")

    @property
    def xvfb_geometry(self):
        return f"{self.width}x{self.height}x{self.depth}"

    @property
    def label(self):
        """A name for the screen, different for different screens: e.g. 1024x768x24, or with
        its monitors 1824x768x24-1024x768+0+0-800x600+1024+0."""
        monitors = "".join(f"-{w}x{h}+{x}+{y}" for x, y, w, h in self.monitors or ())
        return f"{self.width}x{self.height}x{self.depth}{monitors}"

    @property
    def monitor_rects(self):
        """Every monitor's (x, y, width, height) in X root coordinates, the primary first."""
        return self.monitors or ((0, 0, self.width, self.height),)

    @property
    def several_monitors(self):
        return len(self.monitor_rects) > 1

    @property
    def windows_origin(self):
        """Where the X root's top-left lies in Windows' screen coordinates: the primary
        monitor's top-left is Windows' 0, 0, so a monitor left of or above it has negative
        coordinates there."""
        x, y, _, _ = self.monitor_rects[0]
        return -x, -y


# The two layouts of the tests with several monitors: a 1024 x 768 primary with an
# 800 x 600 monitor right of it, or left of it (Windows then sees that one at -800, 0).
TWO_MONITORS = Screen(1824, 768, monitors=((0, 0, 1024, 768), (1024, 0, 800, 600)))
TWO_MONITORS_LEFT = Screen(1824, 768, monitors=((800, 0, 1024, 768), (0, 0, 800, 600)))


def desktop_picture(screen):
    """A deterministic RGB picture of the screen's size with structure everywhere.

    Red grows to the right and green downwards, so every place has its own colour; blue is a
    checkerboard of 32-pixel squares, so a moved, turned or smoothed area shows edges.
    """
    y, x = np.mgrid[0:screen.height, 0:screen.width]
    pixels = np.empty((screen.height, screen.width, 3), np.uint8)
    pixels[..., 0] = x * 255 // max(screen.width - 1, 1)
    pixels[..., 1] = y * 255 // max(screen.height - 1, 1)
    pixels[..., 2] = np.where((x // 32 + y // 32) % 2 == 0, 40, 215)
    return Image.fromarray(pixels, "RGB")


def _tolerance(depth):
    """How far a channel of a screenshot may be from the picture shown: nothing at 24 bits;
    on a 16-bit screen two steps of its 5 bits a channel (the server and ImageMagick each
    round their own way); on an 8-bit screen about one step of the few colours ImageMagick
    gets there."""
    return 0 if depth >= 24 else 16 if depth >= 15 else 64


def _distances(shot, picture):
    """Per pixel, the largest channel difference of the two pictures; None when their sizes differ."""
    a = np.asarray(shot.convert("RGB"), np.int16)
    b = np.asarray(picture.convert("RGB"), np.int16)
    return np.abs(a - b).max(axis=2) if a.shape == b.shape else None


def same_picture(shot, picture, depth):
    """True when a screenshot on a screen of this depth shows `picture`."""
    distances = _distances(shot, picture)
    return distances is not None and int(distances.max()) <= _tolerance(depth)


def describe_difference(shot, picture, depth):
    """Where a screenshot differs from `picture`, for a failure message."""
    distances = _distances(shot, picture)
    if distances is None:
        return f"a {shot.width} x {shot.height} picture instead of {picture.width} x {picture.height}"
    wrong = np.argwhere(distances > _tolerance(depth))
    if not len(wrong):
        return "the expected picture"
    y, x = wrong[0]
    return (f"{len(wrong)} pixels differing, the first at {x},{y}: expected {picture.getpixel((int(x), int(y)))}, "
            f"got {shot.getpixel((int(x), int(y)))}")
