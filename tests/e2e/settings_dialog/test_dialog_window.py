"""The settings dialog end to end: Vortelo.scr /c under Wine, worked with xdotool and read
back from screenshots (each waited for, never read once) and from the settings file's bytes."""
import contextlib
import os
import shutil
import subprocess

import numpy as np
import pytest

from harness.expectations import assert_ended_without_window
from harness.settings_file import ANTI_ALIAS, COUNT, SECTION, SPEED
from harness.wine import WinePrefix
from settings_dialog_window import (CAPTION, COUNT_DOWN, COUNT_LABEL, COUNT_UP, HEADINGS, INSIDE, MARKS, PANEL_SIZE,
                                    ROW_LABELS, SPEED_DOWN, SPEED_LABEL, SPEED_UP, SettingsDialog)

UNSAVED = "設定を保存できませんでした。"
INK = 100  # a pixel of text: every channel below this (the labels are drawn in window-text black)


def written_file(speed, count, anti_alias):
    """The file as Wine writes it: Shift-JIS keys under [Section], CRLF; Wine's profile
    writer drops the blank the dialog puts in front of each value."""
    lines = [f"[{SECTION}]", f"{SPEED}={speed}", f"{COUNT}={count}", f"{ANTI_ALIAS}={anti_alias}"]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def glyphs(picture):
    """The runs of columns that hold text in a label's picture, each as (first, last)."""
    inked = (picture.max(axis=2) < INK).any(axis=0)
    runs, start = [], None
    for x, ink in enumerate(list(inked) + [False]):
        if ink and start is None:
            start = x
        elif not ink and start is not None:
            runs.append((start, x - 1))
            start = None
    return runs


def assert_real_glyphs(picture, characters, what):
    """The picture shows `characters` glyphs side by side, none a hollow box (the mark of a
    character the font lacks): each holds ink inside its outline."""
    runs = glyphs(picture)
    # Ideographs may split into several column runs (偏 and 旁); never fewer than characters.
    assert len(runs) >= characters, f"{what}: expected {characters} glyphs, found column runs {runs}"
    rows_inked = (picture.max(axis=2) < INK).any(axis=1).nonzero()[0]
    top, bottom = rows_inked[0], rows_inked[-1]
    inner = picture[top + 2:bottom - 1]
    inner_ink = (inner.max(axis=2) < INK)
    for first, last in runs:
        if last - first >= 4:
            assert inner_ink[:, first + 2:last - 1].any(), f"{what}: the glyph at columns {first}..{last} is hollow"


def wait_label(dialog, label, differs_from=None, equals=None):
    """The label's picture once it differs from (or equals) another one."""
    def expected(shot):
        picture = dialog.label_picture(shot, label)
        return ((differs_from is None or not np.array_equal(picture, differs_from))
                and (equals is None or np.array_equal(picture, equals)))

    shot = dialog.machine.wait_for_screen(
        expected, f"the label {label} to change as expected",
        lambda shot: f"glyph columns {glyphs(dialog.label_picture(shot, label))}", timeout=5)
    return dialog.label_picture(shot, label)


@contextlib.contextmanager
def unwritable(path):
    """Makes a file or folder unwritable for the program; root passes over permissions, so
    root makes it immutable instead."""
    if os.geteuid() == 0:
        if not shutil.which("chattr") or subprocess.run(["chattr", "+i", path]).returncode != 0:
            pytest.skip("this file system cannot make a file immutable for root")
        try:
            yield
        finally:
            subprocess.run(["chattr", "-i", path], check=True)
    else:
        mode = os.stat(path).st_mode
        os.chmod(path, 0o555 if os.path.isdir(path) else 0o444)
        try:
            yield
        finally:
            os.chmod(path, mode)


@pytest.fixture
def dialog(machine):
    return SettingsDialog(machine)


def test_the_dialog_shows_the_stored_settings_in_japanese(dialog, machine, tmp_path):
    assert machine.x11.caption(dialog.window) == "Vorteloの設定"
    dialog.wait_marked(1)  # "有効"
    shot = machine.screenshot()
    # Kept for a look at the whole dialog (pytest's folder for this test).
    x, y, width, height = dialog.outer
    shot.crop((x, y, x + width, y + height)).save(tmp_path / "settings_dialog.png")
    speed = dialog.label_picture(shot, SPEED_LABEL)
    count = dialog.label_picture(shot, COUNT_LABEL)
    assert len(glyphs(speed)) == 2, f"the speed label should show two digits (10), found {glyphs(speed)}"
    assert len(glyphs(count)) == 1, f"the count label should show one digit (3), found {glyphs(count)}"
    for (left, top, width, height), characters in zip(HEADINGS, (4, 3, 8)):
        heading = dialog.panel(shot)[top:top + height, left + 2:left + width - 2]
        assert_real_glyphs(heading, characters, f"the heading at {left}, {top}")
    for (x, y), characters in zip(ROW_LABELS, (2, 2)):
        assert_real_glyphs(dialog.label_picture(shot, (x - 8, y - 7, 30, 14)), characters, f"the row label at {x}, {y}")
    dialog.click_button("Cmd_Can")
    dialog.wait_closed()


@pytest.mark.parametrize("command_line", ["/c:5678", "/C 5678"])
def test_every_configuration_command_line_opens_the_dialog(machine, command_line):
    dialog = SettingsDialog(machine, command_line=command_line)
    dialog.wait_marked(1)
    dialog.click_button("Cmd_Can")
    dialog.wait_closed()


def test_the_arrows_change_the_numbers_and_stop_at_the_ends(machine):
    dialog = SettingsDialog(machine, {SPEED: " 19", COUNT: " 2", ANTI_ALIAS: " 1"})
    shot = machine.screenshot()
    speed_19, count_2 = dialog.label_picture(shot, SPEED_LABEL), dialog.label_picture(shot, COUNT_LABEL)
    dialog.click_panel(SPEED_UP)
    speed_20 = wait_label(dialog, SPEED_LABEL, differs_from=speed_19)
    dialog.click_panel(SPEED_UP)  # at the top end: nothing changes
    dialog.click_panel(COUNT_DOWN)
    count_1 = wait_label(dialog, COUNT_LABEL, differs_from=count_2)
    dialog.click_panel(COUNT_DOWN)  # at the bottom end
    dialog.click_panel(COUNT_UP)
    wait_label(dialog, COUNT_LABEL, equals=count_2)
    dialog.click_panel(COUNT_DOWN)
    wait_label(dialog, COUNT_LABEL, equals=count_1)
    wait_label(dialog, SPEED_LABEL, equals=speed_20)
    dialog.click_panel(SPEED_DOWN)
    wait_label(dialog, SPEED_LABEL, equals=speed_19)
    dialog.click_panel(SPEED_UP)
    dialog.click_button("Cmd_Set")
    dialog.wait_closed()
    assert dialog.settings_path.read_bytes() == written_file(20, 1, 1)


def test_a_press_on_a_mark_or_a_row_label_flips_the_choice(dialog):
    dialog.click_panel(ROW_LABELS[0])
    dialog.wait_marked(0)
    dialog.click_panel(ROW_LABELS[0])  # the row already marked: it still flips
    dialog.wait_marked(1)
    dialog.click_panel(MARKS[1], button=3)
    dialog.wait_marked(0)
    dialog.click_panel(MARKS[0])
    dialog.wait_marked(1)
    dialog.click_panel(ROW_LABELS[1], button=2)
    dialog.wait_marked(0)
    dialog.click_button("Cmd_Set")
    dialog.wait_closed()
    assert dialog.settings_path.read_bytes() == written_file(10, 3, 0)


@pytest.mark.parametrize("stored", [None, {SPEED: " 7"}], ids=["no file", "one key"])
def test_set_without_changes_writes_all_three(machine, stored):
    """Wine leaves a file alone when a value is written unchanged, so only keys that were
    missing show that every value is written."""
    dialog = SettingsDialog(machine, stored)
    dialog.click_button("Cmd_Set")
    dialog.wait_closed()
    assert dialog.settings_path.read_bytes() == written_file(7 if stored else 10, 1, 1)


@pytest.mark.parametrize("way", ["Cmd_Can", "title bar"])
def test_closing_without_set_leaves_the_file_byte_for_byte(dialog, way):
    before = dialog.settings_path.read_bytes()
    dialog.click_panel(SPEED_UP)
    dialog.click_panel(ROW_LABELS[0])
    dialog.wait_marked(0)
    if way == "Cmd_Can":
        dialog.click_button("Cmd_Can")
    else:
        dialog.close_from_title_bar()
    dialog.wait_closed()
    assert dialog.settings_path.read_bytes() == before


def test_a_stored_speed_out_of_range_shows_beside_a_bar_at_one(machine):
    dialog = SettingsDialog(machine, {SPEED: " 25", COUNT: " 3", ANTI_ALIAS: " 1"})
    speed_25 = dialog.label_picture(machine.screenshot(), SPEED_LABEL)
    assert len(glyphs(speed_25)) == 2, f"the speed label should show two digits (25), found {glyphs(speed_25)}"
    dialog.click_panel(SPEED_DOWN)  # the bar stands at 1, its bottom end: nothing changes
    dialog.click_button("Cmd_Set")
    dialog.wait_closed()
    assert dialog.settings_path.read_bytes() == written_file(1, 3, 1)


def test_the_backdrop_bands_run_dark_bright_dark(dialog, machine):
    def brightest_middle(column):
        brightness = column[:, 0].astype(int)
        rows = np.flatnonzero(brightness == brightness.max())
        return (rows[0] + rows[-1]) / 2

    shot = machine.screenshot()
    inside, panel = dialog.inside(shot), dialog.panel(shot)
    assert tuple(inside[0, 5]) == (0, 0, 30), f"row 0 of the window: {tuple(inside[0, 5])}"
    assert tuple(panel[0, 5]) == (30, 30, 30), f"row 0 of Pic_C: {tuple(panel[0, 5])}"
    assert tuple(inside[INSIDE[1] // 2, 5]) == (220, 220, 250)
    assert tuple(panel[PANEL_SIZE[1] // 2, 5]) == (250, 250, 250)
    assert abs(brightest_middle(inside[:, 5]) - INSIDE[1] / 2) <= 1
    assert abs(brightest_middle(panel[:, 5]) - PANEL_SIZE[1] / 2) <= 1
    dialog.click_button("Cmd_Can")
    dialog.wait_closed()


@pytest.mark.parametrize("command_line", ["/s", "/c", "/p 1234"])
def test_while_the_dialog_is_open_every_start_ends_at_once(dialog, machine, command_line):
    assert_ended_without_window(machine.start_saver(command_line))
    dialog.click_button("Cmd_Can")
    dialog.wait_closed()


def test_under_the_c_locale_the_dialog_and_its_file_are_the_same(machine):
    pictures = {}
    for locale in (None, "C"):
        dialog = SettingsDialog(machine, locale=locale)
        assert machine.x11.caption(dialog.window) == "Vorteloの設定"
        dialog.wait_marked(1)
        pictures[locale] = dialog.inside(machine.screenshot())
        dialog.click_panel(SPEED_UP)
        dialog.click_button("Cmd_Set")
        dialog.wait_closed()
        assert dialog.settings_path.read_bytes() == written_file(11, 3, 1), f"written under locale {locale}"
    difference = np.abs(pictures[None].astype(int) - pictures["C"].astype(int)).max(axis=2)
    assert not difference.any(), f"the inside differs under the C locale at rows {np.flatnonzero(difference.any(axis=1))}"


def set_and_see_it_unsaved(dialog):
    """Cmd_Set where the settings cannot be written: a message with the error icon, titled
    with the dialog's caption, names the file; once it is answered the dialog closes."""
    dialog.click_button("Cmd_Set")
    report = dialog.machine.helper_output("message_box_report", CAPTION).splitlines()
    assert report == [UNSAVED, WinePrefix.windows_path(dialog.settings_path), "error"]
    dialog.wait_closed()


def test_a_read_only_settings_file_stays_as_it_was_and_the_dialog_says_so(dialog):
    before = dialog.settings_path.read_bytes()
    with unwritable(dialog.settings_path):
        dialog.click_panel(SPEED_UP)
        set_and_see_it_unsaved(dialog)
        assert dialog.settings_path.read_bytes() == before


def test_a_read_only_folder_gets_no_settings_file_and_the_dialog_says_so(machine):
    dialog = SettingsDialog(machine, settings=None)
    with unwritable(dialog.settings_path.parent):
        dialog.click_panel(SPEED_UP)
        set_and_see_it_unsaved(dialog)
        assert not dialog.settings_path.exists()


def test_a_folder_in_the_settings_files_place_is_left_and_the_dialog_says_so(machine):
    dialog = SettingsDialog(machine, settings=None)
    dialog.settings_path.mkdir()
    set_and_see_it_unsaved(dialog)
    assert dialog.settings_path.is_dir() and not any(dialog.settings_path.iterdir())


@pytest.mark.parametrize("hand_edited", [" 2", "-1"])
def test_a_hand_edited_anti_alias_value_shows_as_off_and_a_press_turns_it_on(machine, hand_edited):
    dialog = SettingsDialog(machine, {SPEED: " 10", COUNT: " 3", ANTI_ALIAS: hand_edited})
    dialog.wait_marked(0)  # "無効"
    dialog.click_panel(ROW_LABELS[0])
    dialog.wait_marked(1)
    dialog.click_button("Cmd_Set")
    dialog.wait_closed()
    assert dialog.settings_path.read_bytes() == written_file(10, 3, 1)
