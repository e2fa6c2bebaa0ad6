"""A record of every top-level window shown on a display, even for a moment.

A program that ends at once must not show a window on its way out; looking for windows
afterwards cannot tell. xev(1) reports the map of each child of the root window. To know
that every event up to a moment has been written, the watch sets a property of the root
window, one new property per mark, and waits for that change to appear in xev's output:
X delivers events in order.
"""
import re
from dataclasses import dataclass
from pathlib import Path

from .polling import WaitTimeout, wait_until
from .processes import Process, run_quietly

MARK_PREFIX = "_VORTELO_HARNESS_MARK_"
_MARK = re.compile(r"\(" + MARK_PREFIX + r"(\d+)\)")
_WINDOW = re.compile(r"window (0x[0-9a-f]+)")
_GEOMETRY = re.compile(r"window (0x[0-9a-f]+), \((-?\d+),(-?\d+)\), width (\d+), height (\d+)")


@dataclass(frozen=True)
class ShownWindow:
    window: int
    geometry: tuple  # (x, y, width, height) when the window was last placed before it showed

    def __str__(self):
        x, y, w, h = self.geometry
        return f"window {self.window:#x} {w}x{h}+{x}+{y}"


class WindowWatch:
    def __init__(self, x11, log_dir):
        self._x11 = x11
        self._marks = 0
        self._process = Process(["xev", "-root", "-event", "substructure", "-event", "property"],
                                env=x11.env, log_stem=Path(log_dir) / "xev")
        self._path = self._process.stdout_path
        self.mark()

    def _events(self):
        text = self._path.read_text(encoding="utf-8", errors="replace")
        return [block for block in text.split("\n\n") if block.strip()]

    def _seen(self, mark):
        return any(f"({MARK_PREFIX}{mark})" in event for event in self._events())

    def mark(self, timeout=10):
        """Returns a point in the event stream after everything that happened until now."""
        self._marks += 1
        mark = self._marks
        atom = f"{MARK_PREFIX}{mark}"

        def reported():
            # Set again on each try: a change made before xev listened is never reported.
            run_quietly(["xprop", "-root", "-f", atom, "32c", "-set", atom, "1"], env=self._x11.env)
            try:
                return wait_until(lambda: self._seen(mark), 0.5, "")
            except WaitTimeout:
                return False

        wait_until(reported, timeout, lambda: f"xev to report mark {mark} (xev exit code {self._process.poll()})",
                   interval=0)
        return mark

    def shown_between(self, start_mark, end_mark):
        """Windows mapped between two marks, in order."""
        shown, geometry, current = [], {}, 0
        for event in self._events():
            marked = _MARK.search(event) if event.startswith("PropertyNotify") else None
            if marked:
                current = max(current, int(marked[1]))
                continue
            placed = _GEOMETRY.search(event)
            if placed:
                geometry[int(placed[1], 16)] = tuple(int(v) for v in placed.groups()[1:])
            if start_mark <= current < end_mark and event.startswith("MapNotify"):
                window = int(_WINDOW.findall(event)[-1], 16)
                shown.append(ShownWindow(window, geometry.get(window, (0, 0, 0, 0))))
        return shown

    def stop(self):
        self._process.end()
