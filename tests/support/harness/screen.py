"""The size and colour depth of a test display, and the desktop picture shown on it."""
from dataclasses import dataclass

import numpy as np
from PIL import Image


@dataclass(frozen=True)
class Screen:
    width: int = 1024
    height: int = 768
    depth: int = 24

    @property
    def xvfb_geometry(self):
        return f"{self.width}x{self.height}x{self.depth}"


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
