"""Assertions shared by the end-to-end tests."""


def assert_ended_without_window(program, timeout=20):
    """The program ends by itself with exit code 0 and never shows a window, not even for a
    moment."""
    code = program.wait(timeout)
    assert code == 0, f"expected exit code 0, got {code}"
    shown = program.shown_windows()
    assert shown == [], f"expected no window, the program showed {[str(w) for w in shown]}"
