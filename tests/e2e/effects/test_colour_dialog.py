"""dialogChoseColor through the helper colour_probe (tests/helpers/colour_probe.cpp), which
calls it on two instances bound to boxes of one form, in a given order, and prints each
result: the colour the user defines in the real dialog, -1 on cancel, the custom colours of
the previous call offered again on the same instance only, and the guard on an instance
with no box."""
import numpy as np

from harness import wait_until
from harness.polling import wait_for
from workbench_session import COLOUR_TITLE, DialogDriver, colour_number, define_colour

CUSTOM = (17, 203, 89)  # not among the dialog's basic colours
BASIC_RED = (255, 0, 0)  # one of them: the dialog has drawn its swatches


class ColourProbe(DialogDriver):
    def __init__(self, machine, order):
        super().__init__(machine)
        self.program = machine.start_helper("colour_probe", order)

    def results(self):
        """[(instance, result)] of the calls that have returned."""
        lines = self.program.process.stdout_text().split()
        return [(instance, int(result)) for _, instance, result in zip(lines[::3], lines[1::3], lines[2::3])]

    def wait_results(self, count):
        return wait_until(lambda: len(self.results()) >= count and self.results(), 10,
                          lambda: f"{count} results from colour_probe; it printed {self.results()}")

    def wait_offered(self, rgb, offered, what):
        """Waits until the colour dialog on the screen has drawn its basic colours and shows
        `rgb` somewhere (`offered`) or nowhere; `what` names the expectation."""
        dialog = self.wait_window(COLOUR_TITLE)
        x, y, width, height = self.x11.geometry(dialog)

        def look():
            return np.asarray(self.machine.screenshot())[y:y + height, x:x + width]

        def shows(pixels, colour):
            return bool((pixels == colour).all(axis=2).any())

        wait_for(look, lambda pixels: shows(pixels, BASIC_RED) and shows(pixels, rgb) == offered, 10, what,
                 lambda pixels: f"a dialog with{'' if shows(pixels, BASIC_RED) else 'out'} its basic colours, "
                                f"{rgb} {'shown' if shows(pixels, rgb) else 'nowhere'}")


def test_custom_colours_are_offered_again_on_the_same_instance_only(machine):
    probe = ColourProbe(machine, "aab")

    probe.wait_offered(CUSTOM, False, "the first dialog of an instance offers sixteen black custom colours")
    define_colour(probe, CUSTOM, add_to_custom=True)
    assert probe.wait_results(1) == [("a", colour_number(CUSTOM))]

    probe.wait_offered(CUSTOM, True, "the next dialog of the same instance offers the custom colour")
    probe.x11.key("Escape")
    assert probe.wait_results(2)[1] == ("a", -1), "a cancelled dialog gives -1"

    probe.wait_offered(CUSTOM, False, "another instance has custom colours of its own")
    probe.x11.key("Return")
    assert probe.wait_results(3)[2] == ("b", 0), "with nothing chosen the dialog gives its starting black"
    assert probe.program.wait() == 0


def test_with_no_box_bound_there_is_no_dialog_and_the_result_is_0(machine):
    probe = ColourProbe(machine, "u")
    report = machine.helper_output("message_box_report", "clsASM").splitlines()
    assert report == ["You must assign a picturebox to the class first!", "information"]
    # The call returned without a dialog to answer.
    assert probe.wait_results(1) == [("u", 0)]
    assert probe.program.wait() == 0
