"""What a test does on an X display: find windows, send input, take screenshots."""
import io
import os
import subprocess

from PIL import Image

from .processes import run_quietly

# Characters that POSIX extended regular expressions treat as special.
_ERE_SPECIAL = set("^.[$()|*+?{\\")


def _exact_pattern(caption):
    return "^" + "".join("\\" + c if c in _ERE_SPECIAL else c for c in caption) + "$"


class X11:
    def __init__(self, display_name):
        self.env = dict(os.environ, DISPLAY=display_name, LC_ALL="ja_JP.UTF-8")

    def _xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=20)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.decode().strip()}")
        return result.stdout.decode("utf-8", errors="replace")

    def _search(self, *criteria):
        # xdotool exits with 1 when nothing matches.
        return [int(w) for w in self._xdotool("search", "--onlyvisible", *criteria, check=False).split()]

    def windows(self, caption=None, pid=None):
        """Shown top-level windows, optionally only those with exactly this caption and/or of
        this process (Wine marks its windows with their Linux PID)."""
        if pid is not None:
            found = self._search("--pid", pid)
            if caption is not None:
                found = [w for w in found if self.caption(w) == caption]
            return found
        if caption is not None:
            # The search ignores case; the caption must match exactly.
            return [w for w in self._search("--name", _exact_pattern(caption)) if self.caption(w) == caption]
        return self._search("--name", ".")

    def caption(self, window):
        return self._xdotool("getwindowname", window, check=False).rstrip("\n")

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        values = dict(line.split("=", 1) for line in self._xdotool("getwindowgeometry", "--shell", window).split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def describe_windows(self):
        """One line per shown, named window: for failure messages."""
        return [f"{w:#x} {self.caption(w)!r} at {self.geometry(w)}" for w in self.windows()]

    def focus(self, window):
        """Gives `window` the keyboard. Without a window manager the focus can fall back to
        the root when a dialog closes, and keys then go to whatever lies under the pointer."""
        self._xdotool("windowfocus", window, check=False)

    def key(self, *keys):
        """Key presses by X key name, e.g. key("space") or key("ctrl+a")."""
        self._xdotool("key", *keys)

    def type_text(self, text):
        # "--": a text that starts with a dash is text, not an option.
        self._xdotool("type", "--delay", 5, "--", text)

    def move_pointer(self, x, y):
        # --sync waits for the pointer to move, and so for many seconds when it is there already.
        if self.pointer() != (x, y):
            self._xdotool("mousemove", "--sync", x, y)

    def click(self, x=None, y=None, button=1):
        if x is not None:
            self.move_pointer(x, y)
        self._xdotool("click", button)

    def press(self, button=1):
        self._xdotool("mousedown", button)

    def release(self, button=1):
        self._xdotool("mouseup", button)

    def pointer(self):
        values = dict(line.split("=", 1) for line in self._xdotool("getmouselocation", "--shell").split())
        return int(values["X"]), int(values["Y"])

    def screenshot(self):
        """The whole screen as an RGB Pillow image."""
        # 8 bits a channel: Pillow decodes ImageMagick's default 16-bit PPM in slow Python.
        raw = run_quietly(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, timeout=30)
        return Image.open(io.BytesIO(raw)).convert("RGB")

    def set_root_picture(self, path):
        # display(1) leaves the picture as the root window's background and exits; its exit
        # code is 1 even when it worked, so the caller checks the screen instead.
        subprocess.run(["display", "-window", "root", str(path)], env=self.env, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=30)
