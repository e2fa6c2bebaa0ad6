#!/usr/bin/python3
"""Makes the image button's six face pictures (resources/command_*.bmp).

Each is a 64 x 25, 24-bit bitmap of a button outline with cut corners on a light margin.
The button shows only the outer four pixels of a face (margin, outline and a two-pixel inner
frame); its middle is covered by the gradient, so it is simply the face colour here.
HighLightSelect is HighLight, byte for byte. Needs only Python. Usage:
    tools/make_button_faces.py [FOLDER]     (default: resources/)
"""
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 64, 25
MARGIN = (236, 233, 216)
BLUE_OUTLINE = (0, 60, 116)
CREAM = (243, 243, 238)


def frame_face(top, sides, bottom):
    """The outline at ring 1 and a two-pixel frame inside it: `top` and `bottom` give the
    colours of rings 2 and 3 along those edges, `sides` the colour of both rings at the sides."""
    def colour(x, y, ring, edge):
        if ring == 0:
            return MARGIN
        if ring == 1:
            return BLUE_OUTLINE
        if ring in (2, 3):
            if edge == "top":
                return top[ring - 2]
            if edge == "bottom":
                return bottom[ring - 2]
            return sides
        return CREAM
    return colour


def normal(x, y, ring, edge):
    if ring == 0:
        return MARGIN
    if ring == 1:
        return BLUE_OUTLINE
    if edge == "bottom" and ring in (2, 3):
        return (214, 208, 197) if ring == 2 else (226, 223, 214)
    return CREAM


def pressed(x, y, ring, edge):
    if ring <= 1:
        return MARGIN
    if ring == 2:
        return BLUE_OUTLINE
    lift = (y * 16) // (HEIGHT - 1)  # lighter towards the bottom
    return (226 + lift // 2, 225 + lift // 2, 217 + lift)


def disable(x, y, ring, edge):
    if ring == 0:
        return MARGIN
    if ring == 1:
        return (201, 199, 186)
    return (245, 244, 234)


HIGHLIGHT = frame_face(top=[(255, 240, 207), (253, 216, 137)], sides=(252, 202, 105),
                       bottom=[(229, 151, 0), (248, 179, 48)])
SELECTED = frame_face(top=[(206, 231, 255), (206, 231, 255)], sides=(169, 197, 239),
                      bottom=[(105, 130, 238), (105, 130, 238)])

FACES = {
    "normal": (normal, 1),
    "highlight": (HIGHLIGHT, 1),
    "pressed": (pressed, 2),
    "disable": (disable, 1),
    "selected": (SELECTED, 1),
    "highlightselect": (HIGHLIGHT, 1),
}


def pixel(paint, outline_ring, x, y):
    dx, dy = min(x, WIDTH - 1 - x), min(y, HEIGHT - 1 - y)
    ring = min(dx, dy)
    # Cut corners: the outline's corner pixel shows the margin, the one inside it the outline.
    if dx == dy == outline_ring:
        ring = outline_ring - 1
    elif dx == dy == outline_ring + 1:
        ring = outline_ring
    if ring == dy and dy < dx:
        edge = "top" if y < HEIGHT // 2 else "bottom"
    else:
        edge = "side"
    return paint(x, y, ring, edge)


def bitmap_file(paint, outline_ring):
    row_size = WIDTH * 3  # already a multiple of four
    rows = []
    for y in reversed(range(HEIGHT)):  # bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(paint, outline_ring, x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, row_size * HEIGHT, 2835, 2835, 0, 0)
    return header + info + pixels


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "resources"
    for name, (paint, outline_ring) in FACES.items():
        (folder / f"command_{name}.bmp").write_bytes(bitmap_file(paint, outline_ring))


if __name__ == "__main__":
    main()
