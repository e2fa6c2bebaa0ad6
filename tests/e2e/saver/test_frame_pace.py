"""The pace of the saver's frames, counted on its real window by the frame_count helper: at
most 60 a second of its own, and a test-only spacing of the frames that the count follows."""
import re

import pytest

from harness import Screen
from harness.screen import TWO_MONITORS

_REPORT = re.compile(r"frames=(\d+) seconds=([\d.]+) per_second=([\d.]+)")
SECONDS = 3


def _frames_per_second(machine, *options):
    report = machine.helper_output("frame_count", "--seconds", SECONDS, *options, timeout=30)
    found = _REPORT.search(report)
    assert found, f"frame_count printed {report!r}"
    return float(found.group(3)), report.strip()


@pytest.mark.parametrize("machine", [Screen(), TWO_MONITORS], indirect=True, ids=["one-monitor", "two-monitors"])
def test_frames_never_exceed_sixty_a_second(machine):
    # Bilinear disks of the largest side; the bound is loose for a busy machine's jitter.
    rate, report = _frames_per_second(machine, "--side", 512)
    assert rate <= 66, f"expected at most 66 frames a second over {SECONDS} s, got {report}"


def test_frames_follow_a_spacing_the_machine_can_reach(machine):
    # One frame in 20 ms, with the cheapest frames (the smallest disks, nearest pixel).
    rate, report = _frames_per_second(machine, "--period-us", 20_000, "--side", 256, "--nearest")
    assert 40 <= rate <= 60, f"expected 50 frames a second within 20 % with frames 20 ms apart, got {report}"
