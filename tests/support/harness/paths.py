"""Where the build puts the program under test and the helper programs."""
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
BUILD = REPO / "build"
WIN32_BUILD = BUILD / "win32"
NATIVE_BUILD = BUILD / "native"
SUPPORT = REPO / "tests" / "support"


def _require(path, target, preset="win32"):
    if not path.is_file():
        raise FileNotFoundError(
            f"{path} is missing; build it with: "
            f"cmake --preset {preset} && cmake --build --preset {preset} -j8 --target {target}")
    return path


def program_path():
    """The screen saver program, or FileNotFoundError telling how to build it."""
    return _require(WIN32_BUILD / "Vortelo.scr", "Vortelo")


def workbench_path():
    """VorteloFx.exe, the picture-effects workbench."""
    return _require(WIN32_BUILD / "VorteloFx.exe", "VorteloFx")


def helper_path(name):
    """A helper program of tests/helpers, e.g. helper_path("caption_window")."""
    return _require(WIN32_BUILD / "tests" / "helpers" / f"{name}.exe", name)


def library_path(name, target):
    """A helper library of tests/helpers by its file name and build target, e.g.
    library_path("password.cpl", "password_double")."""
    return _require(WIN32_BUILD / "tests" / "helpers" / name, target)


def fx_tool_path():
    """vortelo-fx, the effects engine's portable code on the command line (native build)."""
    return _require(NATIVE_BUILD / "effects" / "cli" / "vortelo-fx", "vortelo-fx", preset="native")
