"""Processes the harness starts: output to files, ended by their own PID only."""
import os
import signal
import subprocess
import tempfile


def run_quietly(args, env=None, timeout=60):
    """Runs a short tool to its end and returns its output; its errors go into the exception.

    Output goes through temporary files, not pipes, so a daemon the tool leaves behind (a
    wineserver) cannot keep us waiting.
    """
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                              timeout=timeout).returncode
        out.seek(0)
        err.seek(0)
        if code != 0:
            raise RuntimeError(f"{' '.join(map(str, args))} failed with exit code {code}: "
                               f"{err.read().decode(errors='replace').strip()}")
        return out.read()


class Process:
    """A started process whose output goes to files.

    Files, never pipes: Wine's background processes inherit the handles and keep a pipe open
    long after the program has ended.
    """

    def __init__(self, args, env, log_stem, cwd=None):
        self.args = [str(a) for a in args]
        self.stdout_path = log_stem.with_suffix(".stdout")
        self.stderr_path = log_stem.with_suffix(".stderr")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self._popen = subprocess.Popen(self.args, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                           stdout=out, stderr=err)
        self.pid = self._popen.pid

    def poll(self):
        """The exit code, or None while running. A process ended by signal N gives -N."""
        return self._popen.poll()

    def wait(self, timeout):
        return self._popen.wait(timeout=timeout)

    def stdout_text(self):
        return self.stdout_path.read_text(encoding="utf-8", errors="replace")

    def stderr_text(self):
        return self.stderr_path.read_text(encoding="utf-8", errors="replace")

    def end(self, grace=2.0):
        """Ends the process if it still runs: SIGTERM, then SIGKILL after `grace` seconds."""
        if self._popen.poll() is not None:
            return
        self._popen.send_signal(signal.SIGTERM)
        try:
            self._popen.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            self._popen.kill()
            self._popen.wait(timeout=10)


def environment_of(pid):
    """The environment of one of our own processes, or None when it cannot be read."""
    try:
        raw = open(f"/proc/{pid}/environ", "rb").read()
    except OSError:
        return None
    pairs = (item.split(b"=", 1) for item in raw.split(b"\0") if b"=" in item)
    return {k.decode(errors="replace"): v.decode(errors="replace") for k, v in pairs}


def command_line_of(pid):
    try:
        raw = open(f"/proc/{pid}/cmdline", "rb").read()
    except OSError:
        return None
    return [a.decode(errors="replace") for a in raw.split(b"\0") if a]


def processes_with(variable, value):
    """PIDs and command lines of our processes whose environment sets `variable` to `value`."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        env = environment_of(int(entry))
        if env and env.get(variable) == value:
            argv = command_line_of(int(entry))
            if argv:
                found[int(entry)] = argv
    return found
