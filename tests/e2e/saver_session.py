"""Running the saver in an end-to-end test: starting it, ending it, and the system-wide
state it changes (the saver-running and screen-saver-active flags, the pointer)."""
SAVER_CAPTION = "Vortelo_Main"
# Where Wine keeps the screen-saver flags while its wineserver lives.
_WINE_FLAGS_KEY = r"HKCU\Software\Wine\Temporary System Parameters\Control Panel\Desktop"
# A saver that has ended must be gone within this many seconds.
END_TIMEOUT = 5


def start_running_saver(machine, command_line="/s", settings=None):
    """Starts the saver and returns it once its window shows."""
    saver = machine.start_saver(command_line, settings=settings)
    saver.wait_window(SAVER_CAPTION)
    return saver


def end_with_key(machine, saver, key="space"):
    machine.x11.key(key)
    code = saver.wait(END_TIMEOUT)
    assert code == 0, f"expected the saver to end with exit code 0 on a key press, got {code}"


def system_state(machine):
    """What the saver_state helper sees: {"screen_saver_running", "screen_saver_active",
    "cursor_hidden"} -> "0", "1" or "error"."""
    lines = machine.helper_output("saver_state").splitlines()
    return dict(line.split("=", 1) for line in lines)


def clear_screen_saver_active(machine):
    """Clears the screen-saver-active flag, so that a test can see the saver set it."""
    machine.prefix.set_registry_value(_WINE_FLAGS_KEY, "ScreenSaveActive", 0)
    assert system_state(machine)["screen_saver_active"] == "0", "could not clear the screen-saver-active flag"
