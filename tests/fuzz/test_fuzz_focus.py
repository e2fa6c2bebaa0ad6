"""effects_fuzz's focus and counts, on the built targets (make build-fuzz): a focus in
VORTELO_FUZZ_FOCUS sends every input to one family (and, with a code, to its routine with
that op code, over every kernel set), a focus that names nothing stops the process before
any input, and every process prints at exit how often it compared each fast set with the
portable one."""
import os
import re
import subprocess
from collections import defaultdict
from pathlib import Path

import pytest

REPO = Path(__file__).resolve().parents[2]
BUILDS = ("fuzz", "fuzz32")
COUNT = re.compile(r"^effects_fuzz: (\w+) code (-?\d+) (\w+) compared (\d+) times$", re.MULTILINE)
RUNS = 400


def fuzzer(build):
    path = REPO / "build" / build / "tests" / "fuzz" / "effects_fuzz"
    if not path.is_file():
        raise FileNotFoundError(f"{path} is missing; build it with: make build-fuzz")
    return path


def run(build, focus, corpus, runs=RUNS):
    """(status, stderr, {(family, code): {set: count}}) of one run of `runs` inputs."""
    env = {name: value for name, value in os.environ.items() if name != "VORTELO_FUZZ_FOCUS"}
    if focus is not None:
        env["VORTELO_FUZZ_FOCUS"] = focus
    corpus.mkdir(exist_ok=True)
    done = subprocess.run([str(fuzzer(build)), f"-runs={runs}", "-seed=1", str(corpus)],
                          env=env, capture_output=True, text=True, timeout=120)
    counts = defaultdict(dict)
    for family, code, kernel_set, count in COUNT.findall(done.stderr):
        counts[(family, int(code))][kernel_set] = int(count)
    return done.returncode, done.stderr, counts


@pytest.mark.parametrize("build", BUILDS)
@pytest.mark.parametrize("family, code", [
    ("colour_key", 7), ("colour_key", -1), ("palette", 12), ("palette", 21), ("pixel_effects", 5),
    ("rotation", 1), ("magnify", 0),
])
def test_a_code_focus_sends_every_input_to_that_routine_over_every_fast_set(build, family, code, tmp_path):
    status, stderr, counts = run(build, f"{family}:{code}", tmp_path / "corpus")
    assert status == 0, stderr[-2000:]
    assert list(counts) == [(family, code)], f"counts of other families or codes: {dict(counts)}"
    sets = counts[(family, code)]
    assert "portable" not in sets, sets
    # Every input that reaches the routine compares every fast set once.
    assert len(set(sets.values())) == 1, f"the sets were compared unequally often: {sets}"
    assert 0 < next(iter(sets.values())) <= RUNS, sets


@pytest.mark.parametrize("focus", [None, ""])
def test_without_a_focus_inputs_spread_over_families_and_codes(focus, tmp_path):
    status, stderr, counts = run("fuzz", focus, tmp_path / "corpus", runs=3000)
    assert status == 0, stderr[-2000:]
    families = {family for family, _ in counts}
    assert len(families) >= 4, f"comparisons only in {families}"
    assert len(counts) > len(families), f"one code a family: {sorted(counts)}"


def test_a_family_focus_keeps_that_family_and_fuzzes_its_codes(tmp_path):
    status, stderr, counts = run("fuzz", "palette", tmp_path / "corpus", runs=3000)
    assert status == 0, stderr[-2000:]
    assert {family for family, _ in counts} == {"palette"}, sorted(counts)
    assert len(counts) >= 5, f"comparisons only for {sorted(counts)}"


@pytest.mark.parametrize("focus, why", [
    ("nosuch", 'no family is named "nosuch"'),
    (":3", 'no family is named ""'),
    ("Colour_key:7", 'no family is named "Colour_key"'),
    ("bmp:0", "bmp takes no op code"),
    ("colour_key:", 'from -1 to 10, not ""'),
    ("colour_key:11", 'from -1 to 10, not "11"'),
    ("colour_key:-2", 'from -1 to 10, not "-2"'),
    ("palette:22", 'from -1 to 21, not "22"'),
    ("rotation:1x", 'from -1 to 4, not "1x"'),
    ("rotation:1:2", 'from -1 to 4, not "1:2"'),
    ("magnify:+1", 'from -1 to 2, not "+1"'),
    ("palette:99999999999", 'from -1 to 21, not "99999999999"'),
])
def test_a_focus_that_names_nothing_stops_before_any_input(focus, why, tmp_path):
    status, stderr, counts = run("fuzz", focus, tmp_path / "corpus")
    assert status == 2, stderr[-2000:]
    assert f"effects_fuzz: VORTELO_FUZZ_FOCUS={focus}: " in stderr and why in stderr, stderr[-2000:]
    assert "Done" not in stderr and not counts, stderr[-2000:]
