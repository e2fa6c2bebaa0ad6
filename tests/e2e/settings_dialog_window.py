"""The settings dialog on the screen: starting it with a settings file, where its parts are,
what a screenshot shows of them, and closing it.

The dialog's inside is 6810 x 2940 twips, 454 x 196 pixels at 96 dots per inch; its input
panel Pic_C sits at 16, 16 inside it. Places below are in the panel's or the inside's pixels.
"""
import numpy as np

from harness.settings_file import ANTI_ALIAS, COUNT, SPEED

CAPTION = "Vorteloの設定"
INSIDE = (454, 196)
PANEL_ORIGIN, PANEL_SIZE = (16, 16), (421, 125)
AWAY = (5, 5)  # a screen corner the dialog never covers

# In the panel: the spinners' arrows, the value labels, the marks and their labels.
SPEED_UP, SPEED_DOWN = (64, 64), (64, 77)
COUNT_UP, COUNT_DOWN = (204, 64), (204, 77)
SPEED_LABEL, COUNT_LABEL = (80, 63, 40, 16), (220, 63, 40, 16)  # left, top, width, height
MARKS = [(326, 66), (326, 82)]  # the middle of Img_Anti(0) (top row) and Img_Anti(1)
ROW_LABELS = [(344, 67), (344, 83)]  # "無効" (top row) and "有効"
HEADINGS = [(12, 36, 114, 13), (148, 36, 114, 13), (284, 36, 114, 13)]  # 回転速度, 回転数, ｱﾝﾁｴｲﾘｱｽ
# In the inside: the buttons' middles.
BUTTONS = {"Cmd_Set": (306, 164), "Cmd_Can": (394, 164)}

MARKED, UNMARKED = (0, 70, 200), (224, 224, 224)  # the middle of the box pictures

STORED = {SPEED: " 10", COUNT: " 3", ANTI_ALIAS: " 1"}


class SettingsDialog:
    def __init__(self, machine, settings=STORED, locale=None, command_line="/c"):
        self.machine = machine
        machine.x11.move_pointer(*AWAY)
        self.program = machine.start_saver(command_line, settings=settings, locale=locale)
        self.window = self.program.wait_window(CAPTION)
        x, y, width, height = machine.x11.geometry(self.window)
        border = (width - INSIDE[0]) // 2
        self.outer = (x, y, width, height)
        self.inside_origin = (x + border, y + height - border - INSIDE[1])
        # The close box is the rightmost of the caption bar's boxes.
        self.close_box = (x + width - border - 10, y + border + 9)
        self.wait_drawn()

    @property
    def settings_path(self):
        return self.program.settings_path

    def on_screen(self, inside_point):
        return self.inside_origin[0] + inside_point[0], self.inside_origin[1] + inside_point[1]

    def panel_on_screen(self, panel_point):
        return self.on_screen((PANEL_ORIGIN[0] + panel_point[0], PANEL_ORIGIN[1] + panel_point[1]))

    def inside(self, shot):
        """The dialog's inside in a screenshot, as an array of rows."""
        left, top = self.inside_origin
        return np.asarray(shot)[top:top + INSIDE[1], left:left + INSIDE[0]]

    def panel(self, shot):
        left, top = PANEL_ORIGIN
        return self.inside(shot)[top:top + PANEL_SIZE[1], left:left + PANEL_SIZE[0]]

    def wait_drawn(self):
        """Waits until the backdrop shows: row 0 of the inside in the window's darkest blue."""
        self.machine.wait_for_screen(lambda shot: tuple(self.inside(shot)[0, 5]) == (0, 0, 30),
                                     "the dialog's backdrop to show",
                                     lambda shot: f"row 0 of the inside shows {tuple(self.inside(shot)[0, 5])}")

    def marked_rows(self, shot):
        """The anti-alias rows that show the marked box: [0] top, [1] bottom."""
        panel = self.panel(shot)
        found = [tuple(int(c) for c in panel[y, x]) for x, y in MARKS]
        return [row for row, colour in enumerate(found) if colour == MARKED], found

    def wait_marked(self, row):
        self.machine.wait_for_screen(lambda shot: self.marked_rows(shot)[0] == [row], f"only row {row} marked",
                                     lambda shot: f"the marks' middles show {self.marked_rows(shot)[1]}", timeout=5)

    def label_picture(self, shot, label):
        left, top, width, height = label
        return self.panel(shot)[top:top + height, left:left + width].copy()

    def click_panel(self, point, button=1):
        self.machine.x11.click(*self.panel_on_screen(point), button=button)

    def click_button(self, name):
        self.machine.x11.click(*self.on_screen(BUTTONS[name]))

    def close_from_title_bar(self):
        self.machine.x11.click(*self.close_box)

    def wait_closed(self):
        code = self.program.wait(10)
        assert code == 0, f"expected the dialog's program to end with exit code 0, got {code}"
