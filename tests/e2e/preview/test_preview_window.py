"""The preview: Vortelo_R inside the host's pane, the sample picture it shows, and its end.

Wine 8 never shows a child window of another process's window. So the real pane is checked
by structure, through the helper preview_host, which reports what its pane holds; the pixels
are checked with the desktop window as the host, on a screen exactly the pane's size, where
the preview window is top-level and shown.
"""
import numpy as np
import pytest
from PIL import Image

from harness import wait_until
from harness.expectations import assert_ended_without_window
from harness.paths import REPO

SAMPLE = REPO / "resources" / "preview_sample.jpg"
CAPTION = "Preview Window"
WS_CHILD = 0x40000000
WS_VISIBLE = 0x10000000


class PaneHost:
    """The helper preview_host: a top-level window holding a pane of the given size."""

    def __init__(self, machine, width, height):
        self.size = f"{width}x{height}"
        self.program = machine.start_helper("preview_host", "pane", width, height)
        first = wait_until(self._lines, 20, "preview_host to report its pane")[0]
        self.pane = int(first.removeprefix("pane="))
        wait_until(self.reports, 20, "preview_host to report what its pane holds")

    def _lines(self):
        return self.program.process.stdout_text().splitlines()

    def reports(self):
        """What the pane held, one dict per change, oldest first."""
        found = []
        for line in self._lines()[1:]:
            fields, _, caption = line.partition(" caption=")
            report = dict(field.split("=", 1) for field in fields.split())
            if caption:
                report["caption"] = caption
            found.append(report)
        return found

    def latest(self):
        reports = self.reports()
        return reports[-1] if reports else {}

    def wait_for(self, condition, what, timeout=20):
        """The latest report, once it meets `condition`."""
        def met():
            report = self.latest()
            return report if condition(report) else None

        return wait_until(met, timeout, lambda: f"{what}; the pane reported {self.reports()}")

    def wait_for_shown_preview(self):
        return self.wait_for(lambda r: r.get("children") == "1" and int(r["child_style"], 16) & WS_VISIBLE,
                             "the preview window to show in the pane")

    def command(self, name):
        (self.program.folder / name).touch()


def assert_preview_covers_pane(host, report):
    expected = {"children": "1", "at": "0,0", "size": host.size, "grandchild_size": host.size,
                "parent": str(host.pane), "caption": CAPTION}
    got = {key: report.get(key) for key in expected}
    assert got == expected, f"expected the preview window to cover the pane {expected}, got {report}"
    assert int(report["child_style"], 16) & WS_CHILD, f"expected a child window's style, got {report}"


@pytest.mark.parametrize("width, height", [(152, 112), (200, 150), (100, 75), (2184, 10)])
def test_preview_window_covers_the_pane(machine, width, height):
    host = PaneHost(machine, width, height)
    saver = machine.start_saver(f"/p {host.pane}")
    assert_preview_covers_pane(host, host.wait_for_shown_preview())
    assert saver.exit_code() is None, "the preview must stay while its pane is there"


# The handle is read from the fourth character on, whatever the first three are, and
# rounded halves to even (window handles are even numbers).
@pytest.mark.parametrize("command_line", ["/p {}", "/p:{}", "-P {}", "/P {}", "/p9{}", "/p {}.5", "/p {}abc"])
def test_command_line_names_the_pane(machine, command_line):
    host = PaneHost(machine, 152, 112)
    assert host.pane % 2 == 0, f"expected an even pane handle, got {host.pane}"
    machine.start_saver(command_line.format(host.pane))
    assert_preview_covers_pane(host, host.wait_for_shown_preview())


# The host destroys the pane with its children, or closes the preview window.
@pytest.mark.parametrize("command, pane_after", [("destroy_pane", {"pane": "gone"}),
                                                 ("close_preview", {"children": "0"})])
def test_preview_ends_with_its_window(machine, command, pane_after):
    host = PaneHost(machine, 152, 112)
    saver = machine.start_saver(f"/p {host.pane}")
    host.wait_for_shown_preview()
    host.command(command)
    code = saver.wait(timeout=5)
    assert code == 0, f"expected exit code 0, got {code}"
    host.wait_for(lambda report: report == pane_after, f"the pane to report {pane_after}")
    host.program.end()
    assert machine.leftovers() == []


def test_second_preview_starts_beside_the_first(machine):
    hosts = [PaneHost(machine, 152, 112), PaneHost(machine, 200, 150)]
    savers = [machine.start_saver(f"/p {host.pane}") for host in hosts]
    for host in hosts:
        assert_preview_covers_pane(host, host.wait_for_shown_preview())
    assert [saver.exit_code() for saver in savers] == [None, None], "both previews must keep running"


def test_no_preview_while_the_saver_runs(machine):
    guard = machine.start_helper("caption_window", "Vortelo_Main")
    guard.wait_window("Vortelo_Main")
    host = PaneHost(machine, 152, 112)
    assert_ended_without_window(machine.start_saver(f"/p {host.pane}"))
    assert host.reports() == [{"children": "0"}], f"expected a pane that stayed empty, got {host.reports()}"


# No usable pane: no number, 0, a handle of no window, numbers beyond 32 bits.
@pytest.mark.parametrize("command_line", ["/p", "/p abc", "/p 0", "/p 1", "/p 2147483647",
                                          "/p -2147483648", "/p 2147483648", "/p 99999999999"])
def test_command_line_without_a_pane_ends_at_once(machine, command_line):
    program = machine.start_saver(command_line)
    assert_ended_without_window(program)
    assert machine.leftovers() == []


def test_pane_wider_than_32767_twips_ends_at_once(machine):
    host = PaneHost(machine, 2185, 10)  # 32775 twips at 15 twips per pixel
    assert_ended_without_window(machine.start_saver(f"/p {host.pane}"))
    assert host.reports() == [{"children": "0"}], f"expected a pane that stayed empty, got {host.reports()}"


def test_sample_picture_is_a_152_by_112_colour_jpeg():
    with Image.open(SAMPLE) as picture:
        got = (picture.format, picture.size, picture.mode)
    assert got == ("JPEG", (152, 112), "RGB"), f"expected a 152 x 112 colour JPEG, got {got}"


def decoded_sample(machine):
    """The committed sample picture as Wine decodes it."""
    lines = machine.helper_output("preview_host", "decode", "Z:" + str(SAMPLE)).split()
    width, height = map(int, lines[0].split("x"))
    pixels = np.frombuffer(bytes.fromhex("".join(lines[1:])), np.uint8)
    return pixels.reshape(height, width, 3)


@pytest.mark.parametrize("width, height", [pytest.param(152, 112, marks=pytest.mark.screen(152, 112)),
                                           pytest.param(200, 150, marks=pytest.mark.screen(200, 150)),
                                           pytest.param(100, 75, marks=pytest.mark.screen(100, 75))])
def test_preview_shows_the_sample_picture_top_left_on_black(machine, width, height):
    picture = decoded_sample(machine)
    expected = np.zeros((height, width, 3), np.uint8)
    shown = picture[:height, :width]
    expected[:shown.shape[0], :shown.shape[1]] = shown
    desktop = machine.helper_output("preview_host", "desktop").strip()
    saver = machine.start_saver(f"/p {desktop}")
    window = saver.wait_window(CAPTION)
    assert machine.x11.geometry(window) == (0, 0, width, height)
    machine.wait_for_picture(Image.fromarray(expected, "RGB"), "the sample picture top left on black")
