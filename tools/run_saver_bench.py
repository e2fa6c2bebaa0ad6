#!/usr/bin/python3
"""Runs the saver's benchmark (tests/bench/saver) under Wine on a private 1024 x 768 Xvfb
and prints its figures.

    run_saver_bench.py [--frames N] [--nearest]

Build it first: cmake --preset win32 && cmake --build --preset win32 -j8 --target saver_bench
"""
import argparse
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))

from harness import Machine  # noqa: E402
from harness.paths import BUILD, WIN32_BUILD  # noqa: E402

BENCH = WIN32_BUILD / "tests" / "bench" / "saver" / "saver_bench.exe"
WORK_DIR = BUILD / "bench-saver"
TIMEOUT = 300


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", type=int, default=370, help="frames to measure (default 370: ten runs)")
    parser.add_argument("--nearest", action="store_true", help="sample to the nearest pixel instead of bilinearly")
    options = parser.parse_args()
    if not BENCH.is_file():
        print(f"{BENCH} is missing; build it with: cmake --preset win32 && cmake --build --preset win32 -j8 "
              "--target saver_bench")
        return 1
    shutil.rmtree(WORK_DIR, ignore_errors=True)
    machine = Machine(WORK_DIR)
    try:
        arguments = ["--frames", options.frames] + (["--nearest"] if options.nearest else [])
        bench = machine.start(BENCH, *arguments)
        code = bench.wait(TIMEOUT)
        print(bench.process.stdout_text().replace("\r\n", "\n"), end="")
        if code != 0:
            print(f"saver_bench failed with exit code {code}: {bench.process.stderr_text()}")
        return code
    finally:
        machine.close()


if __name__ == "__main__":
    sys.exit(main())
