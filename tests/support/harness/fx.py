"""The effects engine's portable code, run through its command-line tool vortelo-fx: the
reference a test compares the program's pictures with."""
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

from .paths import fx_tool_path
from .processes import run_quietly


def rotate(picture, angle, anti_alias=False, colour=0):
    """`picture` (an RGB array, rows top-down) turned by ASM_Rotate about its default centre:
    `angle` whole degrees clockwise, bilinear when `anti_alias`, uncovered corners in the
    colour number `colour`. Returns an RGB array of the same shape."""
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "in.bmp", Path(folder) / "out.bmp"
        Image.fromarray(np.ascontiguousarray(picture), "RGB").save(source)
        options = ["--aa"] if anti_alias else []
        run_quietly([fx_tool_path(), "rotate", "--angle", str(angle), "--color", str(colour), *options,
                     source, result])
        with Image.open(result) as turned:
            return np.asarray(turned.convert("RGB"))
