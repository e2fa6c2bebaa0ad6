"""Where the build puts the program under test and the helper programs."""
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
BUILD = REPO / "build"
WIN32_BUILD = BUILD / "win32"
SUPPORT = REPO / "tests" / "support"


def _require(path, target):
    if not path.is_file():
        raise FileNotFoundError(
            f"{path} is missing; build it with: "
            f"cmake --preset win32 && cmake --build --preset win32 -j8 --target {target}")
    return path


def program_path():
    """The screen saver program, or FileNotFoundError telling how to build it."""
    return _require(WIN32_BUILD / "Vortelo.scr", "Vortelo")


def helper_path(name):
    """A helper program of tests/helpers, e.g. helper_path("caption_window")."""
    return _require(WIN32_BUILD / "tests" / "helpers" / f"{name}.exe", name)
