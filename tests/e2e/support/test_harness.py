"""The harness itself, checked with the helper programs: if these fail, no other end-to-end
result can be trusted."""
import pytest

from harness.machine import ProgramCrashed


@pytest.mark.parametrize("caption", ["Vortelo_Main", "Vorteloの設定"])
def test_window_is_found_by_its_exact_caption_and_recorded_as_shown(machine, caption):
    program = machine.start_helper("caption_window", caption)
    window = program.wait_window(caption)
    assert machine.x11.caption(window) == caption
    assert machine.x11.windows(caption=caption.upper()) == [], "caption search must not ignore case"
    assert machine.x11.windows(caption=caption[:-1]) == [], "caption search must match whole captions"
    program.end()
    program.wait()
    assert [shown.window for shown in program.shown_windows()] == [window]
    assert machine.leftovers() == []


def test_saver_state_reports_each_flag(machine):
    lines = machine.helper_output("saver_state").splitlines()
    state = dict(line.split("=", 1) for line in lines)
    assert set(state) == {"screen_saver_running", "screen_saver_active", "cursor_hidden"}, lines
    # A fresh wineserver: no saver runs and the pointer shows.
    assert (state["screen_saver_running"], state["cursor_hidden"]) == ("0", "0"), lines


@pytest.mark.private_wine
def test_crash_is_reported_and_cleaned_up(machine):
    program = machine.start_helper("access_violation")
    with pytest.raises(ProgramCrashed, match="Unhandled page fault"):
        program.wait()
    machine.end_programs()
    # Wine's debugger and its "program error" dialog may outlive the program; a reset ends them.
    machine.reset()
    assert machine.leftovers() == []
