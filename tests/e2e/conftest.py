"""Fixtures of the end-to-end tests.

`machine` gives a test a Machine (tests/support/harness): an X display showing a known
desktop picture and a Wine prefix with its own wineserver. Machines are shared between tests
with the same screen and checked after each test; a test that leaves a program or a window
behind gets its machine reset. Parametrizing `machine` indirectly with a Screen gives that
screen, e.g. harness.screen.TWO_MONITORS for two monitors (on Xorg). Markers:
  @pytest.mark.screen(width, height, depth=24)  another screen than 1024x768x24
  @pytest.mark.private_wine                     a machine of its own, for tests that observe
                                                state shared within a wineserver (the
                                                screen-saver flags)
  @pytest.mark.time_limit(seconds)              more than the default time for the test body
"""
import signal
import sys
import warnings
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from harness import Machine, Screen  # noqa: E402

DEFAULT_TIME_LIMIT = 60


def pytest_configure(config):
    for line in ("screen(width, height, depth=24): the test machine's screen",
                 "private_wine: a machine (display, prefix, wineserver) of the test's own",
                 "time_limit(seconds): longest run of the test body"):
        config.addinivalue_line("markers", line)


class TimeLimitExceeded(BaseException):
    """Raised into a test body that runs too long; not an Exception, so no `except` in the
    harness swallows it."""


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_call(item):
    marker = item.get_closest_marker("time_limit")
    seconds = marker.args[0] if marker else DEFAULT_TIME_LIMIT

    def expire(signum, frame):
        raise TimeLimitExceeded(f"the test ran longer than {seconds} s")

    previous = signal.signal(signal.SIGALRM, expire)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    try:
        yield
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)


def _screen_of(request):
    marker = request.node.get_closest_marker("screen")
    if marker:
        return Screen(*marker.args, **marker.kwargs)
    return getattr(request, "param", None) or Screen()


class MachinePool:
    """One shared machine per screen, made on first use, closed at the end of the session."""

    def __init__(self, work_dir):
        self._work_dir = work_dir
        self._machines = {}

    def get(self, screen):
        if screen not in self._machines:
            name = f"shared-{screen.label}"
            self._machines[screen] = Machine(self._work_dir / name, screen)
        return self._machines[screen]

    def close(self):
        for machine in self._machines.values():
            machine.close()


@pytest.fixture(scope="session")
def machine_pool(tmp_path_factory):
    pool = MachinePool(tmp_path_factory.mktemp("machines"))
    yield pool
    pool.close()


@pytest.fixture
def machine(request, machine_pool, tmp_path):
    """A test machine; see the module's notes for the markers that shape it."""
    screen = _screen_of(request)
    if request.node.get_closest_marker("private_wine"):
        own = Machine(tmp_path / "machine", screen)
        yield own
        own.close()
        return
    shared = machine_pool.get(screen)
    yield shared
    shared.end_programs()
    left = shared.leftovers()
    if left:
        warnings.warn(f"{request.node.nodeid} left {left}; resetting the shared machine")
        shared.reset()
