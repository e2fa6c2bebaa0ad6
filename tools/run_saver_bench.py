#!/usr/bin/python3
"""Runs the saver's benchmark (tests/bench/saver) under Wine and prints one table.

    run_saver_bench.py [--seconds S] [--bench PATH] [--frames N] [--rows one|two|all] [--repeat K] [--show]

Each row runs the real saver for S seconds of frames (default 10) with both disks 512:
on one 1024 x 768 monitor and on two (1024 x 768 with 800 x 600 right of it), bilinear
and nearest-pixel sampling, with the saver's own frame pacing and with pacing switched
off. Per row it prints frames per second, the mean and worst time between frames, how many
gaps were 25 ms or more (how many of those came at a change of places, and how many right
after a wait that woke half a frame or more past its frame's time), the latest wake of a
paced wait past its time, the time of a frame inside a run split into rotation, drawing
the boxes, the blits to the disks and the yield, and the processor use of the saver process, of its wineserver and of
the X server, in processor seconds per wall second, read from /proc/<pid>/stat (user and
system time) while the saver window is on the screen, from one second after it shows to
its last moments; then the saver and wineserver's processor milliseconds per frame. After
each layout's saver rows, a "wait alone" row runs the saver's frame wait and pace with no
window and nothing drawn: how late the system itself wakes a waiting program, beside the
saver's own figures.

--bench runs another build's saver_bench.exe, e.g. that of an older tree; the runner asks
it which switches it knows and leaves out the rows it cannot run. An older one that only
knows --frames runs that many frames (--frames, default 1000). --show prints each run's
own report as well.

Build it first: cmake --preset win32 && cmake --build --preset win32 -j4 --target saver_bench
"""
import argparse
import os
import re
import shutil
import sys
import time
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))

from harness import Machine, Screen  # noqa: E402
from harness.paths import BUILD, WIN32_BUILD  # noqa: E402
from harness.processes import processes_with  # noqa: E402

try:
    from harness.screen import TWO_MONITORS  # noqa: E402
except ImportError:  # a harness without several monitors: the one-monitor rows only
    TWO_MONITORS = None

BENCH = WIN32_BUILD / "tests" / "bench" / "saver" / "saver_bench.exe"
WORK_DIR = BUILD / "bench-saver"
TIMEOUT = 300
SAMPLE_EVERY = 0.1  # seconds between two readings of the processes' times
SETTLE = 1.0        # seconds after the saver window shows before the processor is measured
TICKS = os.sysconf("SC_CLK_TCK")


@dataclass(frozen=True)
class Row:
    monitors: str  # "one" or "two"
    nearest: bool
    unpaced: bool
    wait_alone: bool = False

    def label(self):
        if self.wait_alone:
            return f"{self.monitors:<4} {'wait alone':<11}paced"
        return f"{self.monitors:<4} {'nearest' if self.nearest else 'bilinear':<9}{'unpaced' if self.unpaced else 'paced'}"


def processor_seconds(pid):
    """User plus system time of a process so far, or None once it has gone."""
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime and stime, fields 14 and 15


def wineserver_pid(machine):
    found = [pid for pid, argv in processes_with("WINEPREFIX", str(machine.prefix.path)).items()
             if Path(argv[0]).name.startswith("wineserver")]
    return found[0] if found else None


class ProcessorWatch:
    """Readings of the processes' times while the bench's first window is on the screen."""

    def __init__(self, machine, program):
        self.machine = machine
        self.program = program
        x_server = getattr(machine.xserver, "process", None)
        self.pids = {"saver": program.pid, "wineserver": wineserver_pid(machine),
                     "X server": x_server.pid if x_server else None}
        self.readings = []  # (wall time, {name: processor seconds}) while the window shows

    def follow(self, timeout):
        window = None
        deadline = time.monotonic() + timeout
        while self.program.process.poll() is None and time.monotonic() < deadline:
            shown = self.program.windows()
            if window is None and shown:
                window = shown[0]
            elif window is not None and window not in shown:
                break
            if window is not None:
                self.readings.append((time.monotonic(), {name: processor_seconds(pid) if pid else None
                                                         for name, pid in self.pids.items()}))
            time.sleep(SAMPLE_EVERY)

    def per_wall_second(self):
        """{name: processor seconds per wall second} from SETTLE seconds after the window
        showed to the last reading but one (the saver may be closing at the last)."""
        if len(self.readings) < 3:
            return {}
        start = next((r for r in self.readings if r[0] >= self.readings[0][0] + SETTLE), self.readings[0])
        end = self.readings[-2]
        wall = end[0] - start[0]
        if wall <= 0:
            return {}
        return {name: (end[1][name] - start[1][name]) / wall
                for name in self.pids if start[1][name] is not None and end[1][name] is not None}


FIGURES = {
    "fps": r"frames per second: ([\d.]+)",
    "frame_ms": r"frames per second: [\d.]+ \(([\d.]+) ms a frame",
    "mean_gap": r"time between frames: mean ([\d.]+) ms",
    "worst_gap": r"time between frames: mean [\d.]+ ms, worst ([\d.]+) ms",
    "long_gaps": r"gaps of \d+ ms or more: (\d+),",
    "long_at_change": r"gaps of \d+ ms or more: \d+, of them before a run's first frame: (\d+)",
    "long_after_late_wake": r"gaps of \d+ ms or more: .*after a late wake: (\d+)",
    "worst_wake": r"worst wake ([\d.]+) ms late",
    "rotation": r"rotation of both disks\s+(-?[\d.]+) ms",
    "drawing": r"drawing both boxes\s+([\d.]+) ms",
    "blits": r"blits to both disks\s+([\d.]+) ms",
    "yield": r"yield\s+([\d.]+) ms",
    "frames": r"saver cycle: (\d+) frames",
    "monitors": r", (\d+) monitors\)",
}


def figures_of(report):
    found = {}
    for name, pattern in FIGURES.items():
        match = re.search(pattern, report)
        if match:
            found[name] = float(match.group(1))
    found.setdefault("mean_gap", found.get("frame_ms"))
    return found


def switches_of(bench, machine):
    """The switches the bench names in its usage line (any bench prints it for --help)."""
    program = machine.start(bench, "--help")
    program.wait(60)
    return set(re.findall(r"--[a-z-]+", program.process.stderr_text() + program.process.stdout_text()))


def run_row(machine, bench, row, switches, options):
    # A bench without pacing runs unpaced as it is.
    arguments = (["--nearest"] if row.nearest else []) + (["--unpaced"] if row.unpaced and "--unpaced" in switches else [])
    arguments += ["--wait-alone"] if row.wait_alone else []
    if "--seconds" in switches:
        arguments += ["--seconds", options.seconds]
    else:
        arguments += ["--frames", options.frames]
    program = machine.start(bench, *arguments)
    watch = ProcessorWatch(machine, program)
    watch.follow(TIMEOUT)
    code = program.wait(TIMEOUT)
    report = program.process.stdout_text().replace("\r\n", "\n")
    if code != 0:
        raise RuntimeError(f"saver_bench {' '.join(map(str, arguments))} failed with exit code {code}: "
                           f"{program.process.stderr_text()}")
    found = figures_of(report)
    found.update(watch.per_wall_second())
    return found, report


def cell(value, width, digits):
    return f"{value:>{width}.{digits}f}" if value is not None else f"{'-':>{width}}"


HEADER = (f"{'monitors, sampling, pacing':<26}{'fps':>7}{'mean':>7}{'worst':>7}{'long':>10}{'wake':>6}{'rotate':>8}"
          f"{'draw':>6}{'blits':>7}{'yield':>7}{'saver':>7}{'wsrv':>6}{'X':>6}{'cpu/frame':>10}")
UNITS = (f"{'':<26}{'':>7}{'ms':>7}{'ms':>7}{'>=25 ms':>10}{'ms':>6}{'ms':>8}{'ms':>6}{'ms':>7}{'ms':>7}"
         f"{'cpu s per wall s':>19}{'ms':>10}")


def long_gaps(found):
    """Gaps of 25 ms or more, then how many of them came at a change of places and how many
    after a late wake (- where the bench does not tell)."""
    if found.get("long_gaps") is None:
        return "-"
    parts = [found.get(name) for name in ("long_gaps", "long_at_change", "long_after_late_wake")]
    return "/".join("-" if part is None else str(int(part)) for part in parts)


def table_line(label, found):
    saver, server = found.get("saver"), found.get("wineserver")
    per_frame = (saver + server) * 1000 / found["fps"] if saver is not None and server is not None else None
    return (f"{label:<26}{cell(found.get('fps'), 7, 1)}{cell(found.get('mean_gap'), 7, 2)}"
            f"{cell(found.get('worst_gap'), 7, 1)}{long_gaps(found):>10}{cell(found.get('worst_wake'), 6, 1)}"
            f"{cell(found.get('rotation'), 8, 2)}{cell(found.get('drawing'), 6, 2)}"
            f"{cell(found.get('blits'), 7, 2)}{cell(found.get('yield'), 7, 2)}{cell(saver, 7, 2)}{cell(server, 6, 2)}"
            f"{cell(found.get('X server'), 6, 2)}{cell(per_frame, 10, 2)}")


def layouts(choice):
    wanted = {"one": ["one"], "two": ["two"], "all": ["one", "two"]}[choice]
    if "two" in wanted and TWO_MONITORS is None:
        print("(the test harness here has no two-monitor displays yet: the two-monitor rows are left out)")
        wanted.remove("two")
    return [(name, Screen(1024, 768) if name == "one" else TWO_MONITORS) for name in wanted]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=10, help="seconds of frames a row (default 10)")
    parser.add_argument("--bench", type=Path, default=BENCH, help="the saver_bench.exe to run (default this build's)")
    parser.add_argument("--frames", type=int, default=1000,
                        help="frames a row for a bench that knows no --seconds (default 1000)")
    parser.add_argument("--rows", choices=["one", "two", "all"], default="all", help="monitor layouts (default all)")
    parser.add_argument("--repeat", type=int, default=1, help="runs of each row (default 1)")
    parser.add_argument("--show", action="store_true", help="print each run's own report too")
    options = parser.parse_args()
    bench = options.bench.resolve()
    if not bench.is_file():
        print(f"{bench} is missing; build it with: cmake --preset win32 && cmake --build --preset win32 -j4 "
              "--target saver_bench")
        return 1
    print(f"{bench}, load average before: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
    lines = []
    for name, screen in layouts(options.rows):
        work_dir = WORK_DIR / name
        shutil.rmtree(work_dir, ignore_errors=True)
        machine = Machine(work_dir, screen)
        try:
            switches = switches_of(bench, machine)
            pacings = (False, True) if "--unpaced" in switches else (True,)
            rows = [Row(name, nearest, unpaced) for nearest in (False, True) for unpaced in pacings]
            rows += [Row(name, False, False, wait_alone=True)] if "--wait-alone" in switches else []
            for row in rows:
                for _ in range(options.repeat):
                    found, report = run_row(machine, bench, row, switches, options)
                    if options.show:
                        print(report, end="")
                    lines.append(table_line(row.label(), found))
        finally:
            machine.close()
    print(HEADER)
    print(UNITS)
    print("\n".join(lines))
    print(f"load average after: {' '.join(f'{x:.2f}' for x in os.getloadavg())}; mean and worst: time between "
          "frames; long: gaps of 25 ms or more / of them before a run's first frame / of them after a wake half a frame late; "
          "wake: the latest wake of a paced wait past its frame's time; rotate, draw, blits, yield: a frame inside a run; "
          "cpu/frame: saver and wineserver")
    return 0


if __name__ == "__main__":
    sys.exit(main())
