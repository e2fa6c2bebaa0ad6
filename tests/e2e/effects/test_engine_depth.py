"""The picture-effects class checks the colour depth of a picture box's surface when it binds
the box: 16 and 32 bits per pixel are accepted, any other depth is refused with the class's
message and leaves the instance unbound. The probe (tests/helpers/bind_probe.cpp) binds a box
inside a frame, as the saver's boxes sit, and reports what happened."""
import pytest

REFUSED = "Not 16 or 24-bit color setting"


def bind_probe(machine):
    program = machine.start_helper("bind_probe", "probe.txt")
    code = program.wait()
    assert code == 0, f"bind_probe ended with {code}: {program.process.stderr_text()}"
    lines = (program.folder / "probe.txt").read_text().splitlines()
    return dict(line.split("=", 1) for line in lines)


@pytest.mark.parametrize("bits_per_pixel, message", [
    pytest.param("16", "", marks=pytest.mark.screen(640, 480, 16), id="16-bit"),
    pytest.param("32", "", id="32-bit"),  # the default screen: X depth 24 is 32 bits per pixel
    pytest.param("8", REFUSED, marks=pytest.mark.screen(640, 480, 8), id="8-bit"),
    pytest.param("24", REFUSED, id="24-bit", marks=pytest.mark.skip(
        reason="Xvfb 21.1 has no 24-bits-per-pixel pixmap format (depth 24 is always stored in 32 bits, and "
               "there is no -fbbpp option), Wine 8 offers only the X screen's own mode and refuses "
               "ChangeDisplaySettings to 24 bits (DISP_CHANGE_BADMODE): Wine never reports BITSPIXEL 24 here")),
])
def test_binding_accepts_only_16_and_32_bits_per_pixel(machine, bits_per_pixel, message):
    report = bind_probe(machine)
    assert report["screen_bits_per_pixel"] == bits_per_pixel, report
    assert report["surface_bits_per_pixel"] == bits_per_pixel, report
    assert (report["bound"], report["message"]) == ("0" if message else "1", message), report
    assert report["picture_kept"] == "1", f"binding changed what the box shows: {report}"
    assert machine.leftovers() == []
