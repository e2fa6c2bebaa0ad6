"""check_imports.py OBJDUMP ALLOWED EXECUTABLE...

Fails (exit 1) when an executable imports a function that the list ALLOWED does not hold,
naming each such import; the import table is read with `OBJDUMP -p`. Exits 2 when
objdump cannot read a file."""
import re
import subprocess
import sys


def allowed_imports(path):
    allowed, dll = set(), None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        section = re.fullmatch(r"\[(.+)\]", line)
        if section:
            dll = section.group(1).lower()
        else:
            allowed.add((dll, line))
    return allowed


def imports_of(objdump, executable):
    """(dll, function) pairs of the import table; ordinal imports as '#N'."""
    result = subprocess.run([objdump, "-p", executable], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{objdump} cannot read {executable}: {result.stderr.strip()}")
    imports, dll = set(), None
    for line in result.stdout.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1).lower()
            continue
        entry = re.fullmatch(r"\s*[0-9a-f]+\s+(\d+)\s+(\S+)", line)
        if dll and entry:
            imports.add((dll, entry.group(2)))
        elif dll and re.fullmatch(r"\s*[0-9a-f]+\s+<none>\s+([0-9a-f]+)", line):
            imports.add((dll, "#" + line.split()[-1]))
        elif not line.strip():
            dll = None
    return imports


def main(objdump, allowed_path, *executables):
    allowed = allowed_imports(allowed_path)
    failed = False
    for executable in executables:
        imports = imports_of(objdump, executable)
        if not imports:
            print(f"{executable}: no imports found; the table could not be read")
            failed = True
        for dll, function in sorted(imports - allowed):
            print(f"{executable}: imports {dll} {function}, which is not known to be in Windows 7 ({allowed_path})")
            failed = True
        if not failed:
            print(f"{executable}: {len(imports)} imports, all in Windows 7")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
