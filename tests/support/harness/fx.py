"""The effects engine's portable code, run through its command-line tool vortelo-fx: the
reference a test compares the program's pictures with."""
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

from .paths import fx_tool_path
from .processes import run_quietly


def run_member(member, picture, *options):
    """`picture` (an RGB array, rows top-down) after the member `member` of vortelo-fx with
    `options` (its command-line words). Returns an RGB array of the same shape."""
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "in.bmp", Path(folder) / "out.bmp"
        Image.fromarray(np.ascontiguousarray(picture), "RGB").save(source)
        run_quietly([fx_tool_path(), member, *(str(option) for option in options), source, result])
        with Image.open(result) as changed:
            return np.asarray(changed.convert("RGB"))


def rotate(picture, angle, anti_alias=False, colour=0):
    """`picture` turned by ASM_Rotate about its default centre: `angle` whole degrees
    clockwise, bilinear when `anti_alias`, uncovered corners in the colour number `colour`."""
    return run_member("rotate", picture, "--angle", angle, "--color", colour, *(["--aa"] if anti_alias else []))
