"""A private X display: Xvfb for one monitor; for several, Xorg with the dummy video driver,
its outputs laid out with xrandr (Xvfb cannot place two monitors side by side for Wine).

Two runs that start at the same moment can pick the same display number, so a number is
first reserved with a lock file of our own (held with flock, so a crashed run frees it), and
accepted only when the X server's own lock file holds the PID of the server we started.

Xorg needs root here. Where it cannot start, the display fails loudly with Xorg's own
words: a test of several monitors must never pass on one.
"""
import fcntl
import os
import random
import re
import socket
from pathlib import Path

from .polling import wait_until
from .processes import Process, run_quietly

FIRST_DISPLAY = 200
DISPLAY_COUNT = 800

# What Xorg says when another server holds the display number: try the next one.
_DISPLAY_TAKEN = "Server is already active for display"

_XORG_CONFIG = """\
Section "ServerFlags"
  Option "AutoAddDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth {depth}
  SubSection "Display"
    Depth {depth}
    Virtual {width} {height}
  EndSubSection
EndSection
"""


class XServerError(RuntimeError):
    pass


def _mode_line(width, height, refresh=60):
    """An xrandr mode of this size at `refresh` Hz, with the blanking of the usual 800 x 600
    mode; the dummy driver takes any timing in its monitor's wide ranges."""
    horizontal = (width + 32, width + 112, width + 224)
    vertical = (height + 3, height + 7, height + 24)
    clock = horizontal[2] * vertical[2] * refresh / 1e6
    return [f"{clock:.2f}", width, *horizontal, height, *vertical, "-hsync", "+vsync"]


def _listed_monitors(text):
    """(x, y, width, height) of each monitor `xrandr --listmonitors` lists, in its order."""
    found = re.findall(r"^\s*\d+: \S+ (\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", text, re.MULTILINE)
    return [(int(x), int(y), int(w), int(h)) for w, h, x, y in found]


class XServer:
    def __init__(self, screen, log_dir, start_timeout=10.0):
        self.screen = screen
        self._reservation = None
        self.process = None
        first = random.randrange(DISPLAY_COUNT)
        for offset in range(DISPLAY_COUNT):
            number = FIRST_DISPLAY + (first + offset) % DISPLAY_COUNT
            if self._try_display(number, log_dir, start_timeout):
                self.number = number
                self.name = f":{number}"
                return
        raise RuntimeError("no free X display number")

    def _try_display(self, number, log_dir, start_timeout):
        if Path(f"/tmp/.X{number}-lock").exists() or Path(f"/tmp/.X11-unix/X{number}").exists():
            return False
        reservation = open(f"/tmp/.vortelo-display-{number}.lock", "w")
        try:
            fcntl.flock(reservation, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            reservation.close()
            return False
        log_dir = Path(log_dir)
        if self.screen.several_monitors:
            process = self._start_xorg(number, log_dir)
        else:
            process = Process(["Xvfb", f":{number}", "-screen", "0", self.screen.xvfb_geometry,
                               "-noreset", "-nolisten", "tcp"],
                              env=os.environ.copy(), log_stem=log_dir / f"xvfb-{number}")
        try:
            wait_until(lambda: process.poll() is not None or self._serves(number, process.pid),
                       start_timeout, f"the X server :{number} to accept connections")
            if process.poll() is not None and self.screen.several_monitors:
                self._check_xorg_log(log_dir / f"xorg-{number}.log")
            if process.poll() is not None or not self._serves(number, process.pid):
                process.end()
                reservation.close()
                return False
            if self.screen.several_monitors:
                self._lay_out_monitors(number)
        except BaseException:
            process.end()
            reservation.close()
            raise
        self.process = process
        self._reservation = reservation
        return True

    def _start_xorg(self, number, log_dir):
        if os.geteuid() != 0:
            raise XServerError("a display of several monitors needs Xorg with the dummy driver, which needs "
                               "root here; run the tests as root")
        config = log_dir / f"xorg-{number}.conf"
        config.write_text(_XORG_CONFIG.format(depth=self.screen.depth, width=self.screen.width,
                                              height=self.screen.height))
        try:
            # -sharevts, -novtswitch: servers of runs side by side leave the consoles alone.
            return Process(["Xorg", f":{number}", "-noreset", "-nolisten", "tcp", "-sharevts", "-novtswitch",
                            "-config", config, "-logfile", log_dir / f"xorg-{number}.log"],
                           env=os.environ.copy(), log_stem=log_dir / f"xorg-{number}")
        except FileNotFoundError as missing:
            raise XServerError(f"a display of several monitors needs Xorg ({missing}); tools/setup.sh installs "
                               f"xserver-xorg-core and xserver-xorg-video-dummy") from missing

    @staticmethod
    def _check_xorg_log(log):
        """Raises with Xorg's errors when it ended for another reason than a taken display."""
        text = log.read_text(errors="replace") if log.exists() else ""
        if _DISPLAY_TAKEN in text:
            return
        errors = [line for line in text.splitlines() if "(EE)" in line or "Fatal" in line]
        raise XServerError(f"Xorg did not start (log {log}): " + " | ".join(errors[-8:]))

    def _lay_out_monitors(self, number):
        """One dummy output per monitor, each with a mode of its size at its place."""
        env = dict(os.environ, DISPLAY=f":{number}")

        def xrandr(*args):
            run_quietly(["xrandr", *map(str, args)], env=env, timeout=30)

        xrandr("--fb", f"{self.screen.width}x{self.screen.height}")
        outputs = []
        for index, (x, y, width, height) in enumerate(self.screen.monitor_rects):
            mode = f"vortelo{index}_{width}x{height}"
            xrandr("--newmode", mode, *_mode_line(width, height))
            xrandr("--addmode", f"DUMMY{index}", mode)
            outputs += ["--output", f"DUMMY{index}", "--mode", mode, "--pos", f"{x}x{y}"]
            if index == 0:
                outputs.append("--primary")
        xrandr(*outputs)
        listed = _listed_monitors(run_quietly(["xrandr", "--listmonitors"], env=env).decode())
        if sorted(listed) != sorted(self.screen.monitor_rects):
            raise XServerError(f"xrandr laid out the monitors {listed} instead of {list(self.screen.monitor_rects)}")

    @staticmethod
    def _serves(number, pid):
        try:
            owner = int(Path(f"/tmp/.X{number}-lock").read_text().strip())
        except (OSError, ValueError):
            return False
        if owner != pid:
            return False
        with socket.socket(socket.AF_UNIX) as probe:
            try:
                probe.connect(f"/tmp/.X11-unix/X{number}")
            except OSError:
                return False
        return True

    def stop(self):
        if self.process:
            self.process.end()
            self.process = None
        if self._reservation:
            self._reservation.close()
            self._reservation = None
