"""The image button end to end: the helper button_pair shows Cmd_Set and Cmd_Can as the
settings dialog has them; xdotool hovers, presses, leaves, returns and releases, and the
screenshots show each face (waited for, never read once) and whether Click came."""
import time

import numpy as np
import pytest

from harness.polling import wait_until

# Where button_pair puts its window and buttons, in screen pixels (85 x 25 each).
BUTTONS = {"Cmd_Set": (20, 20), "Cmd_Can": (130, 20)}
WIDTH, HEIGHT = 85, 25
AWAY = (400, 300)

# The colour of the row just inside each face's outline, in the middle of the top edge:
# it tells the six faces apart (HighLightSelect is HighLight's picture).
INNER_TOP = {
    "Normal": (243, 243, 238),
    "HighLight": (255, 240, 207),
    "Pressed": (0, 60, 116),  # its outline lies one pixel further in
    "Disable": (245, 244, 234),
    "Selected": (206, 231, 255),
}


def face_of(shot, name):
    """The face a button shows in a screenshot, or what its top edge holds."""
    left, top = BUTTONS[name]
    pixels = np.asarray(shot)[top:top + HEIGHT, left:left + WIDTH]
    inner = tuple(int(c) for c in pixels[2, WIDTH // 2])
    for face, colour in INNER_TOP.items():
        if inner == colour:
            return face
    return f"an unknown face (row 2 {inner})"


def caption_pixels(shot, name):
    """How many pixels of the caption's black ink a button shows."""
    left, top = BUTTONS[name]
    pixels = np.asarray(shot)[top + 4:top + HEIGHT - 4, left + 4:left + WIDTH - 4]
    return int(np.count_nonzero(np.all(pixels == 0, axis=2)))


def centre(name):
    left, top = BUTTONS[name]
    return left + WIDTH // 2, top + HEIGHT // 2


class Pair:
    def __init__(self, machine, *arguments):
        self.machine = machine
        machine.x11.move_pointer(*AWAY)
        self.program = machine.start_helper("button_pair", *arguments)
        wait_until(lambda: "ready" in self.lines(), 20, "button_pair to show its buttons")

    def lines(self):
        return self.program.process.stdout_text().splitlines()

    def clicks(self):
        return [line.removeprefix("click ") for line in self.lines() if line.startswith("click ")]

    def wait_faces(self, **expected):
        """Waits until each named button shows its expected face; returns the screenshot."""
        def faces(shot):
            return {name: face_of(shot, name) for name in expected}

        return self.machine.wait_for_screen(lambda shot: faces(shot) == expected, f"the faces {expected}",
                                            lambda shot: f"the faces {faces(shot)}", timeout=5)

    def end(self):
        self.program.end()


@pytest.fixture
def pair(machine):
    buttons = Pair(machine)
    yield buttons
    buttons.end()


def test_click_on_an_unfocused_button(pair, machine):
    pair.wait_faces(Cmd_Set="Normal", Cmd_Can="Normal")

    def caption_ink(shot):
        return {name: caption_pixels(shot, name) for name in BUTTONS}

    machine.wait_for_screen(lambda shot: min(caption_ink(shot).values()) > 20, "both stored captions in black",
                            lambda shot: f"black caption pixels {caption_ink(shot)}", timeout=5)
    machine.x11.move_pointer(*centre("Cmd_Set"))
    pair.wait_faces(Cmd_Set="HighLight", Cmd_Can="Normal")
    machine.x11.press()
    pair.wait_faces(Cmd_Set="Pressed")
    machine.x11.release()
    pair.wait_faces(Cmd_Set="HighLight")  # HighLightSelect: HighLight's picture
    wait_until(lambda: pair.clicks() == ["Cmd_Set"], 5, lambda: f"one Click of Cmd_Set, got {pair.clicks()}")
    machine.x11.move_pointer(*AWAY)
    pair.wait_faces(Cmd_Set="Selected", Cmd_Can="Normal")


def test_press_leave_return_release_raises_no_click(pair, machine):
    machine.x11.move_pointer(*centre("Cmd_Can"))
    machine.x11.press()
    pair.wait_faces(Cmd_Can="Pressed")
    machine.x11.move_pointer(*AWAY)
    pair.wait_faces(Cmd_Can="Selected")  # the leave timer: 4 to 3
    machine.x11.move_pointer(*centre("Cmd_Can"))
    machine.x11.move_pointer(centre("Cmd_Can")[0] + 3, centre("Cmd_Can")[1])
    # A move with the button down does not turn 3 back into 4: the face stays through
    # several leave-timer ticks.
    deadline = time.monotonic() + 0.5
    while time.monotonic() < deadline:
        assert face_of(machine.screenshot(), "Cmd_Can") == "Selected"
    machine.x11.release()
    # The release in state 3 raises nothing; wait for any Click a few ticks long.
    time.sleep(0.3)
    pair.wait_faces(Cmd_Set="Normal")
    assert pair.clicks() == [], f"expected no Click, got {pair.clicks()}"


def test_focus_moves_to_the_other_button(pair, machine):
    machine.x11.click(*centre("Cmd_Set"))
    wait_until(lambda: pair.clicks() == ["Cmd_Set"], 5, lambda: f"a Click of Cmd_Set, got {pair.clicks()}")
    machine.x11.click(*centre("Cmd_Can"))
    pair.wait_faces(Cmd_Set="Normal", Cmd_Can="HighLight")
    machine.x11.click(*centre("Cmd_Can"), button=3)
    wait_until(lambda: pair.clicks() == ["Cmd_Set", "Cmd_Can", "Cmd_Can"], 5,
               lambda: f"Clicks of Cmd_Set, Cmd_Can and (right button) Cmd_Can, got {pair.clicks()}")


def test_disabled_buttons_show_disable_and_ignore_input(machine):
    pair = Pair(machine, "disabled")
    try:
        pair.wait_faces(Cmd_Set="Disable", Cmd_Can="Disable")
        machine.x11.move_pointer(*centre("Cmd_Set"))
        machine.x11.click(*centre("Cmd_Set"))
        machine.x11.click(*centre("Cmd_Can"), button=3)
        time.sleep(0.3)  # several leave-timer ticks for anything that would change
        pair.wait_faces(Cmd_Set="Disable", Cmd_Can="Disable")
        assert pair.clicks() == [], f"expected no Click from disabled buttons, got {pair.clicks()}"
    finally:
        pair.end()
