"""Strange command lines and hand-edited settings files: the program neither crashes nor
leaves a window or a process behind."""
import random

import pytest

from harness.expectations import assert_ended_without_window
from harness.settings_file import ANTI_ALIAS, COUNT, SPEED, settings_bytes

# The platform refuses command lines longer than 32767 characters, the program's own name
# included, so this is about the longest one the program can be given.
LONG = 32000


@pytest.mark.parametrize("command_line", [
    pytest.param("/", id="one-character"),
    pytest.param("ｓ", id="one-wide-character"),
    pytest.param("/x" + "x" * LONG, id="long-unknown-mode"),
    pytest.param("/a " + "9" * LONG, id="long-number"),
    pytest.param("/p " + "1" * LONG, id="long-preview-handle"),
    pytest.param("/ｓ", id="fullwidth-s"),
    pytest.param("/é ü", id="accented"),
    pytest.param("/設定", id="japanese"),
    pytest.param("/a 99999999999999999999", id="password-handle-out-of-range"),
    pytest.param("/p 99999999999999999999", id="preview-handle-out-of-range"),
    pytest.param("/p -99999999999999999999", id="preview-handle-negative-out-of-range"),
])
def test_strange_command_line(machine, command_line):
    assert_ended_without_window(machine.start_saver(command_line))
    assert machine.leftovers() == []


def _junk(seed, size):
    generator = random.Random(seed)
    return bytes(generator.randrange(256) for _ in range(size))


@pytest.mark.parametrize("settings", [
    pytest.param(_junk(1, 4096), id="binary-junk"),
    pytest.param(b"[Section]\r\n" + _junk(2, 4096), id="junk-after-section"),
    pytest.param(b"\xff\xfe[\x00S\x00\r\x00\n\x00" + _junk(3, 512), id="utf16-bom-junk"),
    pytest.param(b"", id="empty-file"),
    pytest.param({SPEED: "1e400", COUNT: "99999999999999999999", ANTI_ALIAS: "-1e308"}, id="huge-values"),
    pytest.param({SPEED: "32768", COUNT: "-32769", ANTI_ALIAS: "65537"}, id="just-outside-16-bit"),
    pytest.param({SPEED: "9" * 300, COUNT: " " * 300 + "7", ANTI_ALIAS: "1" + "0" * 254 + "x"}, id="long-values"),
    pytest.param({SPEED: "abc", COUNT: "&H7FFF", ANTI_ALIAS: "-"}, id="not-numbers"),
    pytest.param([(SPEED, " 5"), (SPEED, " 20"), (COUNT, " 1"), (COUNT, "x"), (ANTI_ALIAS, " 0")],
                 id="duplicate-keys"),
    pytest.param(f"{SPEED}= 10\r\n{COUNT}= 1\r\n{ANTI_ALIAS}= 1\r\n".encode("cp932"), id="no-section"),
    pytest.param(b"[Section]\r\n" + SPEED.encode("cp932") + b"=" + b"7" * 100_000 + b"\r\n", id="huge-line"),
])
def test_hand_edited_settings_file(machine, settings):
    program = machine.start_saver("/a 1234", settings=settings)
    assert_ended_without_window(program)
    assert machine.leftovers() == []
    assert program.settings_path.read_bytes() == settings_bytes(settings), "reading the settings must not change the file"
