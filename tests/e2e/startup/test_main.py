"""Startup: which command lines end the program at once, and the single-instance guard."""
import pytest

from harness.expectations import assert_ended_without_window

INSTANCE_CAPTIONS = ["Vortelo_Main", "Vorteloの設定"]


@pytest.mark.parametrize("command_line", ["/a 1234", "/x", "s"])
def test_command_line_without_a_mode_ends_at_once(machine, command_line):
    program = machine.start_saver(command_line)
    assert_ended_without_window(program)
    assert machine.leftovers() == []
    assert not program.settings_path.exists(), "reading the settings must not create the settings file"


@pytest.mark.parametrize("command_line", ["/s", "/c", "/p 1234", ""])
@pytest.mark.parametrize("caption", INSTANCE_CAPTIONS)
def test_running_instance_stops_every_mode(machine, caption, command_line):
    guard = machine.start_helper("caption_window", caption)
    guard.wait_window(caption)
    assert_ended_without_window(machine.start_saver(command_line))
    assert guard.exit_code() is None, "the running instance's window must be left alone"
    guard.end()
    assert machine.leftovers() == []
