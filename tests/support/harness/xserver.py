"""A private Xvfb display.

Two runs that start at the same moment can pick the same display number, so a number is
first reserved with a lock file of our own (held with flock, so a crashed run frees it), and
accepted only when the X server's own lock file holds the PID of the Xvfb we started.
"""
import fcntl
import os
import random
import socket
from pathlib import Path

from .polling import wait_until
from .processes import Process

FIRST_DISPLAY = 200
DISPLAY_COUNT = 800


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
        process = Process(["Xvfb", f":{number}", "-screen", "0", self.screen.xvfb_geometry,
                           "-noreset", "-nolisten", "tcp"],
                          env=os.environ.copy(), log_stem=Path(log_dir) / f"xvfb-{number}")
        try:
            wait_until(lambda: process.poll() is not None or self._serves(number, process.pid),
                       start_timeout, f"Xvfb :{number} to accept connections")
        except Exception:
            process.end()
            reservation.close()
            raise
        if process.poll() is not None or not self._serves(number, process.pid):
            process.end()
            reservation.close()
            return False
        self.process = process
        self._reservation = reservation
        return True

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
