"""A test machine: a private X display showing a known desktop, a private Wine prefix with
its own wineserver, and the Windows programs started on it."""
import itertools
import re
import shutil
import warnings
from pathlib import Path

from .paths import helper_path, program_path
from .polling import WaitTimeout, wait_for, wait_until
from .processes import Process
from .screen import Screen, describe_difference, desktop_picture, same_picture
from .settings_file import FILE_NAME, settings_bytes
from .window_watch import WindowWatch
from .wine import WinePrefix
from .x11 import X11
from .xserver import XServer

# What Wine prints when a program faults; a "program error" dialog then keeps it alive.
_CRASH = re.compile(r"^wine: Unhandled.*$", re.MULTILINE)


class ProgramCrashed(AssertionError):
    pass


def command_line_arguments(command_line):
    """The arguments that make Wine hand the program exactly `command_line`.

    Wine joins its arguments with one blank and quotes those that hold blanks or quotes, so
    only texts with single blanks between words and no quotes or tabs can be passed exactly.
    """
    if not command_line:
        return []
    words = command_line.split(" ")
    if "" in words or any(c in command_line for c in '"\t'):
        raise ValueError(f"cannot pass the command line {command_line!r} through Wine exactly")
    return words


class Program:
    """A Windows program started on a machine."""

    def __init__(self, machine, exe, arguments, folder, log_stem, env):
        self.machine = machine
        self.exe = Path(exe)
        self.folder = Path(folder)
        self._start_mark = machine.watch.mark()
        self._end_mark = None
        self.process = Process(["wine", exe, *arguments], env=env, log_stem=log_stem,
                               cwd=folder)
        self.pid = self.process.pid

    @property
    def settings_path(self):
        """The settings file beside the program."""
        return self.folder / FILE_NAME

    def crash_report(self):
        """Wine's report of an unhandled exception in this program, or None."""
        found = _CRASH.findall(self.process.stderr_text())
        return "\n".join(found) if found else None

    def _check_not_crashed(self):
        report = self.crash_report()
        if report:
            raise ProgramCrashed(f"{self.exe.name} crashed: {report}")

    def exit_code(self):
        """The exit code once the program has ended, else None. Only its low 8 bits reach
        Linux: an access violation (0xc0000005) reads 5."""
        return self.process.poll()

    def wait(self, timeout=20):
        """Waits for the program to end and returns its exit code; a crash or a program that
        is still running after `timeout` seconds fails the test."""
        def ended():
            self._check_not_crashed()
            return self.process.poll() is not None

        wait_until(ended, timeout, lambda: f"{self.exe.name} (pid {self.pid}) to end; windows on the "
                                           f"screen: {self.machine.x11.describe_windows()}")
        self._check_not_crashed()
        self._end_mark = self.machine.watch.mark()
        return self.process.poll()

    def shown_windows(self):
        """Every top-level window shown on the screen while the program ran (after wait())."""
        assert self._end_mark is not None, "shown_windows() needs wait() first"
        return self.machine.watch.shown_between(self._start_mark, self._end_mark)

    def windows(self, caption=None):
        """The program's windows shown now, optionally only those with this caption."""
        return self.machine.x11.windows(caption=caption, pid=self.pid)

    def wait_window(self, caption, timeout=20):
        """The program's window with this caption, once it shows; fails at once when the program
        ends or crashes first."""
        def found():
            self._check_not_crashed()
            if self.process.poll() is not None:
                raise AssertionError(f"{self.exe.name} ended with exit code {self.process.poll()} "
                                     f"without showing a window captioned {caption!r}")
            return self.windows(caption)

        return wait_until(found, timeout, f"{self.exe.name} to show a window captioned {caption!r}")[0]

    def end(self):
        self.process.end()


class Machine:
    """An X server (Xvfb, or Xorg for several monitors) + desktop picture over the whole root +
    Wine prefix; `close()` leaves nothing running."""

    def __init__(self, work_dir, screen=Screen()):
        self.screen = screen
        self.work_dir = Path(work_dir)
        self.work_dir.mkdir(parents=True, exist_ok=True)
        self._counter = itertools.count(1)
        self._programs = []
        self.xserver = self.x11 = self.watch = self.prefix = None
        try:
            self.xserver = XServer(screen, self.work_dir)
            self.x11 = X11(self.xserver.name)
            self.desktop = desktop_picture(screen)
            self._show_desktop()
            self.watch = WindowWatch(self.x11, self.work_dir)
            self.prefix = WinePrefix(self.work_dir / "wineprefix", self.xserver.name)
            self.prefix.start()
        except BaseException:
            self.close()
            raise

    def _show_desktop(self):
        self.show_root(self.desktop)

    def show_root(self, picture):
        """Shows `picture` (Pillow, the screen's size) on the root window, e.g. a desktop of one
        flat colour; show_root(machine.desktop) puts the known desktop back."""
        path = self.work_dir / "root.png"
        picture.save(path)
        self.x11.set_root_picture(path)
        self.wait_for_picture(picture, "the picture to show on the root window")

    def _run_folder(self):
        folder = self.work_dir / f"run-{next(self._counter):03d}"
        folder.mkdir()
        return folder

    def start(self, exe, *arguments, folder=None, locale=None):
        """Starts a Windows program with these arguments; its output goes to files in `folder`.
        `locale` (e.g. "C") replaces the Japanese locale, and with it the ANSI code page."""
        folder = Path(folder) if folder else self._run_folder()
        env = dict(self.prefix.env, LC_ALL=locale) if locale else self.prefix.env
        program = Program(self, exe, [str(a) for a in arguments], folder, folder / Path(exe).stem, env)
        self._programs.append(program)
        return program

    def start_helper(self, name, *arguments):
        """Starts one of the helper programs of tests/helpers."""
        return self.start(helper_path(name), *arguments)

    def start_saver(self, command_line="", settings=None, program=None, locale=None):
        """Starts a private copy of the screen saver (`program`, by default the build's) with
        this command line (the text after the program's name, e.g. "/p 1234"); `settings`, when
        given, becomes its settings file (see settings_file.settings_bytes); `locale` as for
        start()."""
        arguments = command_line_arguments(command_line)
        folder = self._run_folder()
        exe = shutil.copy2(program or program_path(), folder)
        if settings is not None:
            (folder / FILE_NAME).write_bytes(settings_bytes(settings))
        return self.start(exe, *arguments, folder=folder, locale=locale)

    def show_picture(self, picture, x, y):
        """Shows `picture` (Pillow) at x, y of the X root in a borderless window of another
        (non-Windows) program, as a window left open on the desktop. Returns its process,
        which ends with the machine's programs."""
        path = self._run_folder() / "picture.png"
        picture.save(path)
        process = Process(["display", "-geometry", f"+{x}+{y}", "-borderwidth", "0", path], env=self.x11.env,
                          log_stem=path.with_suffix(""))
        self._programs.append(process)
        return process

    def helper_output(self, name, *arguments, timeout=20):
        """Runs a helper program to its end and returns what it printed (CRLF turned to LF)."""
        program = self.start_helper(name, *arguments)
        code = program.wait(timeout)
        if code != 0:
            raise AssertionError(f"{name} failed with exit code {code}: {program.process.stderr_text()}")
        return program.process.stdout_text().replace("\r\n", "\n")

    def screenshot(self):
        return self.x11.screenshot()

    def wait_for_screen(self, accept, what, describe, timeout=10):
        """The first screenshot that `accept` takes; a screen is never judged by one shot (see
        polling.wait_for). On a timeout, `describe` tells what the last shot showed."""
        return wait_for(self.screenshot, accept, timeout, what, describe)

    def wait_for_picture(self, picture, what, timeout=10):
        """Waits until the screen shows `picture` (Pillow, the screen's size) and returns the shot."""
        depth = self.screen.depth
        return self.wait_for_screen(lambda shot: same_picture(shot, picture, depth), what,
                                    lambda shot: describe_difference(shot, picture, depth), timeout)

    def _leftovers_now(self):
        found = [f"process {pid}: {' '.join(argv)}" for pid, argv in self.prefix.programs().items()]
        found += [f"window {line}" for line in self.x11.describe_windows()]
        return found

    def leftovers(self, settle=5.0):
        """What should not be there once a test's programs have ended: Windows programs still
        running in the prefix and windows still shown. Waits up to `settle` seconds for the
        machine to become clean (a window goes a moment after its process) and returns what
        is still there: empty when clean."""
        try:
            wait_until(lambda: not self._leftovers_now(), settle, "the machine to become clean")
        except WaitTimeout:
            pass
        return self._leftovers_now()

    def end_programs(self):
        """Ends the programs this machine started, by their PID."""
        for program in self._programs:
            program.end()
        self._programs.clear()

    def reset(self):
        """A fresh prefix and wineserver, for a machine a test left dirty."""
        self.end_programs()
        self.prefix.remove()
        self.prefix = WinePrefix(self.prefix.path, self.xserver.name)
        self.prefix.start()
        self._show_desktop()

    def close(self):
        for step in (self.end_programs,
                     lambda: self.prefix and self.prefix.remove(),
                     lambda: self.watch and self.watch.stop(),
                     lambda: self.xserver and self.xserver.stop()):
            try:
                step()
            except Exception as error:  # later steps must still run
                warnings.warn(f"machine cleanup step failed: {error}")
