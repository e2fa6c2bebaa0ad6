"""Private Wine prefixes, made and stopped with tests/support/wine_prefix.sh.

A configured prefix takes ~18 s to make, so one template is made once under build/ and every
machine runs on a `cp -a` copy of it (well under 2 s). Each copy has its own wineserver: the
screen-saver flags and the windows a program sees are shared only within one wineserver.
The wineserver is started here rather than with `wine_prefix.sh up`, which would also start
a display of its own; the machine brings its display.
"""
import fcntl
import os
import shutil
import subprocess
from pathlib import Path

from .paths import BUILD, SUPPORT
from .processes import processes_with, run_quietly

ARCH = "win32"
PREFIX_SCRIPT = SUPPORT / "wine_prefix.sh"
TEMPLATE = BUILD / "e2e" / "wine-template"
WINE_LIBRARY = "/usr/lib/wine/"  # where Debian's Wine loader and wineserver live
# Wine's own daemons, which live as long as the wineserver; anything else is a program.
SERVICE_PROGRAMS = {"wineserver", "wineserver32", "wineserver64", "services.exe", "winedevice.exe",
                    "explorer.exe", "plugplay.exe", "svchost.exe", "rpcss.exe"}


def _program_name(argv):
    return argv[0].replace("\\", "/").rsplit("/", 1)[-1].lower()


def _is_wine(pid):
    try:
        return os.readlink(f"/proc/{pid}/exe").startswith(WINE_LIBRARY)
    except OSError:
        return False


def wine_environment(prefix):
    """The environment of tests/support/wine_env.sh for this prefix, read from the script."""
    dump = run_quietly(["bash", "-c", '. "$0" "$1" "$2" && env -0', SUPPORT / "wine_env.sh", prefix, ARCH])
    return dict(item.split("=", 1) for item in dump.decode().split("\0") if "=" in item)


def ensure_template(timeout=300):
    """The template prefix, made on first use; concurrent runs wait for each other."""
    TEMPLATE.parent.mkdir(parents=True, exist_ok=True)
    with open(TEMPLATE.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        run_quietly([PREFIX_SCRIPT, "create", TEMPLATE, ARCH], timeout=timeout)
    return TEMPLATE


class WinePrefix:
    """A copy of the template; start() gives it its own persistent wineserver."""

    def __init__(self, path, display_name):
        self.path = Path(path)
        if self.path.exists():
            shutil.rmtree(self.path)
        subprocess.run(["cp", "-a", str(ensure_template()), str(self.path)], check=True, timeout=120)
        self.env = dict(wine_environment(self.path), DISPLAY=display_name)
        self._running = False

    def start(self):
        self._running = True
        run_quietly(["wineserver", "-p"], env=self.env)

    def stop(self):
        """Ends every process of this prefix (wineserver -k) and waits for the wineserver."""
        if self._running:
            run_quietly([PREFIX_SCRIPT, "down", self.path, ARCH], env=self.env, timeout=60)
            self._running = False

    def remove(self):
        self.stop()
        shutil.rmtree(self.path, ignore_errors=True)

    @staticmethod
    def windows_path(path):
        """How a Windows program of the prefix names a Linux path (drive Z: is the root)."""
        return "Z:" + str(path).replace("/", "\\")

    @property
    def system_folder(self):
        """The Linux path of the prefix's system folder (C:\\windows\\system32)."""
        return self.path / "drive_c" / "windows" / "system32"

    def set_registry_value(self, key, name, data, kind="REG_SZ"):
        """Sets one registry value, e.g. set_registry_value(r"HKCU\\Control Panel\\Desktop",
        "LogPixels", 144, "REG_DWORD"). Programs started afterwards see it; it lasts as long
        as the prefix, so a test on a shared machine must not leave it behind."""
        run_quietly(["wine", "reg", "add", key, "/v", name, "/t", kind, "/d", str(data), "/f"], env=self.env)

    def programs(self):
        """{pid: argv} of the Windows programs running in this prefix, Wine's daemons left out."""
        return {pid: argv for pid, argv in processes_with("WINEPREFIX", str(self.path)).items()
                if _is_wine(pid) and _program_name(argv) not in SERVICE_PROGRAMS}
