"""The program's settings file as the platform writes it: Shift-JIS text, CRLF line ends."""
from collections.abc import Mapping

FILE_NAME = "Vortelo.ini"
SECTION = "Section"
SPEED = "回転速度"
COUNT = "回転数"
ANTI_ALIAS = "ｱﾝﾁｴｲﾘｱｽ"


def settings_bytes(settings):
    """The file's bytes for `settings`: bytes as they are (a hand-edited or broken file), or
    a mapping or a sequence of (key, value) pairs (for duplicate keys) written under
    [Section] with each value's text exactly as given, e.g. {SPEED: " 10"}."""
    if isinstance(settings, bytes):
        return settings
    pairs = settings.items() if isinstance(settings, Mapping) else settings
    lines = [f"[{SECTION}]"] + [f"{key}={value}" for key, value in pairs]
    return "".join(line + "\r\n" for line in lines).encode("cp932")

