#!/usr/bin/python3
"""Writes the release archive, FOLDER/Vortelo-<version>.zip, from the 32-bit and 64-bit builds:

    make_release_archive.py FOLDER BUILD_WIN32 BUILD_WIN64

The archive holds README.txt (tools/release/README.txt with the version filled in, UTF-8 with
a byte-order mark and CRLF line ends, so that Notepad on any Windows shows its Japanese),
SHA256SUMS (LF line ends, as `sha256sum -c` reads them), win32/ and win64/ with Vortelo.scr
and VorteloFx.exe each. The version is the one CMake wrote into each build folder
(release_version.txt); the two must agree.

The same inputs give the same bytes: members in a fixed order, each with the same time (the
time of the source's last commit, or SOURCE_DATE_EPOCH when it is set, or 1980-01-01 outside
a git checkout), the same permissions and no extra fields. Prints the archive's path, size and
SHA-256.
"""
import hashlib
import os
import subprocess
import sys
import time
import zipfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
README = REPO / "tools" / "release" / "README.txt"
PROGRAMS = ("Vortelo.scr", "VorteloFx.exe")
EARLIEST_ZIP_TIME = 315532800  # 1980-01-01 00:00:00 UTC: a zip member cannot be older


def version_of(build):
    path = Path(build) / "release_version.txt"
    if not path.is_file():
        sys.exit(f"{path} is missing: configure the build first (cmake --preset ...)")
    return path.read_text(encoding="ascii").strip()


def source_time():
    """Seconds since 1970 for every member: reproducible for a given commit."""
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        committed = subprocess.run(["git", "-C", str(REPO), "log", "-1", "--format=%ct"],
                                   capture_output=True, text=True, check=True).stdout.strip()
        return int(committed)
    except (OSError, subprocess.CalledProcessError, ValueError):
        return EARLIEST_ZIP_TIME


def readme_bytes(version):
    text = README.read_text(encoding="utf-8").replace("{version}", version)
    return "\ufeff".encode("utf-8") + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def members(version, win32, win64):
    """(name in the archive, bytes), in the archive's order."""
    programs = [(f"{arch}/{name}", (Path(build) / name).read_bytes())
                for arch, build in (("win32", win32), ("win64", win64)) for name in PROGRAMS]
    files = [("README.txt", readme_bytes(version))] + programs
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in files)
    return files[:1] + [("SHA256SUMS", sums.encode("ascii"))] + files[1:]


def write_archive(path, entries, seconds):
    stamp = time.gmtime(max(seconds, EARLIEST_ZIP_TIME))[:6]
    partial = path.with_name(path.name + ".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the permissions below are read as such
            info.external_attr = 0o100644 << 16  # a plain file, rw-r--r--
            archive.writestr(info, data, compresslevel=9)
    partial.replace(path)


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    folder, win32, win64 = (Path(a) for a in arguments)
    version, other = version_of(win32), version_of(win64)
    if version != other:
        sys.exit(f"the builds disagree on the version: {win32} has {version}, {win64} has {other}; "
                 "configure both again")
    for build in (win32, win64):
        for name in PROGRAMS:
            if not (build / name).is_file():
                sys.exit(f"{build / name} is missing: build it first")
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"Vortelo-{version}.zip"
    write_archive(path, members(version, win32, win64), source_time())
    data = path.read_bytes()
    print(f"{path}: {len(data)} bytes, SHA-256 {hashlib.sha256(data).hexdigest()}")


if __name__ == "__main__":
    main(sys.argv[1:])
