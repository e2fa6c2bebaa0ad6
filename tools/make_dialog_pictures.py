#!/usr/bin/python3
"""Makes the settings dialog's own pictures in resources/:

- box_unmarked.bmp, box_marked.bmp: the anti-alias marks, 12 x 12, 24-bit: a light grey box
  with a dark outline, the marked one with a blue square inside;
- pointing_hand.cur: the pointer over the address, a 32 x 32 pointing hand whose fingertip
  is the hot spot (12, 1);
- vortelo.ico: the window's icon, 32 x 32: two turning disks, as the saver shows them.

Needs only Python. Usage:
    tools/make_dialog_pictures.py [FOLDER]     (default: resources/)
"""
import math
import struct
import sys
from pathlib import Path

BOX = 12
LIGHT_GREY, DARK_OUTLINE, MARK_BLUE = (224, 224, 224), (64, 64, 64), (0, 70, 200)

HAND_HOT_SPOT = (12, 1)
# B outline, W inside, anything else transparent; the fingertip's first inner row is row 1.
HAND = """
............BB
...........BWWB
...........BWWB
...........BWWB
...........BWWB
...........BWWBBB
...........BWWBWWBBB
...........BWWBWWBWWBB
...........BWWBWWBWWBWB
.......BBB.BWWWWWWWWBWWB
.......BWWBBWWWWWWWWWWWB
.......BWWWBWWWWWWWWWWWB
........BWWWWWWWWWWWWWWB
.........BWWWWWWWWWWWWWB
.........BWWWWWWWWWWWWB
..........BWWWWWWWWWWWB
..........BWWWWWWWWWWB
...........BWWWWWWWWWB
...........BWWWWWWWWWB
...........BBBBBBBBBBB
"""


def box(marked):
    def colour(x, y):
        if x in (0, BOX - 1) or y in (0, BOX - 1):
            return DARK_OUTLINE
        if marked and 3 <= x <= BOX - 4 and 3 <= y <= BOX - 4:
            return MARK_BLUE
        return LIGHT_GREY
    return colour


def bitmap_file(colour, width, height):
    """A 24-bit bitmap file; `colour(x, y)` gives (r, g, b), y from the top."""
    padding = bytes(-width * 3 % 4)
    pixels = b"".join(b"".join(bytes(colour(x, y)[::-1]) for x in range(width)) + padding
                      for y in reversed(range(height)))
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def hand(x, y):
    """(r, g, b, a) of the pointing hand."""
    rows = HAND.strip("\n").splitlines()
    mark = rows[y][x] if y < len(rows) and x < len(rows[y]) else "."
    return {"B": (0, 0, 0, 255), "W": (255, 255, 255, 255)}.get(mark, (0, 0, 0, 0))


def disks(x, y):
    """(r, g, b, a) of the icon: a dark blue round field holding two striped disks whose
    stripes lean against each other, as two disks turning in opposite senses."""
    cx, cy = x + 0.5 - 16, y + 0.5 - 16
    if math.hypot(cx, cy) > 15.5:
        return (0, 0, 0, 0)
    for (dx, dy, radius, lean) in ((-5, -5, 8, 0.6), (6, 6, 7, -0.6)):
        u, v = cx - dx, cy - dy
        if math.hypot(u, v) <= radius:
            stripe = int((u * math.cos(lean) + v * math.sin(lean) + 20) // 3) % 2
            return (250, 250, 250, 255) if stripe else (70, 150, 255, 255)
    return (0, 0, 60, 255)


def icon_image(colour, size=32):
    """The image of an icon or cursor entry: a bitmap header of double height, 32-bit BGRA
    rows bottom-up, then the 1-bit mask (set where transparent) for systems without alpha."""
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            r, g, b, a = colour(x, y)
            pixels += bytes((b, g, r, a))
            bits = bits << 1 | (a == 0)
        mask += bits.to_bytes(size // 8, "big")
    return info + bytes(pixels) + bytes(mask)


def icon_file(colour, kind, hot_spot=(0, 0)):
    """An .ico (kind 1) or .cur (kind 2) file of one 32 x 32 image; a cursor's directory entry
    holds its hot spot where an icon's holds planes and bit count."""
    image = icon_image(colour)
    fields = (1, 32) if kind == 1 else hot_spot
    return (struct.pack("<HHH", 0, kind, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, *fields, len(image), 22)
            + image)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "resources"
    (folder / "box_unmarked.bmp").write_bytes(bitmap_file(box(False), BOX, BOX))
    (folder / "box_marked.bmp").write_bytes(bitmap_file(box(True), BOX, BOX))
    (folder / "pointing_hand.cur").write_bytes(icon_file(hand, 2, HAND_HOT_SPOT))
    (folder / "vortelo.ico").write_bytes(icon_file(disks, 1))


if __name__ == "__main__":
    main()
