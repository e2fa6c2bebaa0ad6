#!/usr/bin/python3
"""Builds the release twice, from two clones of HEAD in two different folders, each with its own
build folders, and fails unless the two archives are the same byte for byte:

    check_release_reproducible.py [--jobs N] [--keep]

Each clone runs `make dist` (only the release targets of the win32 and win64 presets). A
difference names the archive members that differ and whether a member holds its clone's folder
name. Uncommitted changes are not part of the check: it builds the commit. The clones are
removed afterwards unless --keep is given. Prints how long each build and the whole check took.
"""
import argparse
import hashlib
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
# Two places of different depth and name length, so that a build path in a binary shows.
PLACES = (Path("a") / "vortelo", Path("second-place") / "elsewhere" / "vortelo-clone")


def git(*arguments, cwd=REPO):
    return subprocess.run(["git", *arguments], cwd=cwd, capture_output=True, text=True, check=True).stdout.strip()


def build_release(commit, clone, jobs):
    """Clones `commit` into `clone`, runs make dist there and returns the archive's path."""
    started = time.monotonic()
    clone.parent.mkdir(parents=True)
    git("clone", "--quiet", "--no-checkout", str(REPO), str(clone))
    git("checkout", "--quiet", "--detach", commit, cwd=clone)
    log = clone.parent / "make-dist.log"
    with open(log, "w") as output:
        made = subprocess.run(["make", "-C", str(clone), "dist", f"JOBS={jobs}"], stdout=output,
                              stderr=subprocess.STDOUT)
    if made.returncode != 0:
        sys.stdout.write(log.read_text(errors="replace")[-4000:])
        sys.exit(f"make dist failed in {clone} (exit code {made.returncode})")
    archives = sorted((clone / "dist").glob("Vortelo-*.zip"))
    if len(archives) != 1:
        sys.exit(f"make dist in {clone} left {len(archives)} archives, expected one")
    print(f"built {archives[0].name} in {clone} in {time.monotonic() - started:.0f} s")
    return archives[0]


def describe(data):
    return f"{len(data)} bytes, SHA-256 {hashlib.sha256(data).hexdigest()}"


def report_differences(first, second, clones):
    with zipfile.ZipFile(first) as a, zipfile.ZipFile(second) as b:
        names_a, names_b = a.namelist(), b.namelist()
        if names_a != names_b:
            print(f"the members differ: {names_a} against {names_b}")
        for name in (n for n in names_a if n in names_b):
            info_a, info_b = a.getinfo(name), b.getinfo(name)
            data_a, data_b = a.read(name), b.read(name)
            if (info_a.date_time, info_a.external_attr) != (info_b.date_time, info_b.external_attr):
                print(f"{name}: time or permissions differ ({info_a.date_time} {info_a.external_attr:o} "
                      f"against {info_b.date_time} {info_b.external_attr:o})")
            if data_a == data_b:
                continue
            offset = next((i for i, (x, y) in enumerate(zip(data_a, data_b)) if x != y), min(len(data_a), len(data_b)))
            print(f"{name}: {describe(data_a)} against {describe(data_b)}; first difference at byte {offset:#x}")
            for data, clone in ((data_a, clones[0]), (data_b, clones[1])):
                for form in (str(clone).encode(), str(clone).encode("utf-16-le")):
                    if form in data:
                        print(f"  it holds its build folder {clone}")
                        break


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=4, help="parallel compile jobs per build (default 4)")
    parser.add_argument("--keep", action="store_true", help="leave the clones in place")
    options = parser.parse_args()
    started = time.monotonic()
    commit = git("rev-parse", "HEAD")
    if git("status", "--porcelain", "--untracked-files=no"):
        print("note: the working tree has uncommitted changes; the check builds the commit", commit[:12])
    work = Path(tempfile.mkdtemp(prefix="vortelo-dist-check-"))
    try:
        clones = [work / place for place in PLACES]
        first, second = (build_release(commit, clone, options.jobs) for clone in clones)
        data_a, data_b = first.read_bytes(), second.read_bytes()
        elapsed = time.monotonic() - started
        if first.name == second.name and data_a == data_b:
            print(f"dist-check: the two builds of {commit[:12]} give the same {first.name}: {describe(data_a)} "
                  f"({elapsed:.0f} s)")
            return 0
        print(f"dist-check: the two builds differ: {first.name} {describe(data_a)} against "
              f"{second.name} {describe(data_b)}")
        report_differences(first, second, clones)
        return 1
    finally:
        if options.keep:
            print(f"the clones stay in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
