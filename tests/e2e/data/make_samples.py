#!/usr/bin/python3
"""Makes the picture files the workbench tests open: one small sample of each format the
forms runtime's loader reads, and files it must refuse. Run it from anywhere; it writes
beside itself. The samples are committed, so tests never depend on an encoder's version.

Every sample shows the same scene, 48 x 32 pixels (the metafile, icon and cursor keep to
what their formats hold): a left half and a right half of different colours, so a
shifted, flipped or scaled picture shows.
  sample.bmp  24-bit, every pixel its own colour
  sample.gif  the same with few colours, exact in a palette
  sample.jpg  the same, JPEG at quality 95 (decoders differ by a step or two)
  sample.wmf  placeable metafile, 96 units an inch: red left half, blue right half
  sample.ico  32 x 32 icon, 24-bit with a mask whose top-left quarter is transparent
  sample.cur  the same as a true cursor (type 2, hot spot 5, 7)
  not_a_picture.bmp  text under a picture's name
  truncated.bmp      sample.bmp cut in the middle of its pixels
  empty.bmp          no bytes at all
"""
import struct
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
WIDTH, HEIGHT = 48, 32


def scene():
    """RGB rows top-down: red grows to the right, green downwards, blue by half."""
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH]
    pixels = np.empty((HEIGHT, WIDTH, 3), np.uint8)
    pixels[..., 0] = 20 + x * 4
    pixels[..., 1] = 30 + y * 6
    pixels[..., 2] = np.where(x < WIDTH // 2, 60, 200)
    return pixels


def few_colours():
    """The scene in 4 x 4 blocks: few enough colours for a GIF palette."""
    pixels = scene()
    return np.repeat(np.repeat(pixels[::4, ::4], 4, axis=0), 4, axis=1)


def record(function, *words):
    """One metafile record: its size in words, its function number, its parameters."""
    return struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}h", *words)


def metafile():
    records = [
        record(0x020B, 0, 0),                    # SetWindowOrg(y, x)
        record(0x020C, HEIGHT, WIDTH),           # SetWindowExt(y, x)
        record(0x02FA, 5, 0, 0, 0, 0),           # CreatePenIndirect: PS_NULL -> object 0
        record(0x012D, 0),                       # SelectObject(0)
        record(0x02FC, 0, 0x00FF, 0x0000, 0),    # CreateBrushIndirect: solid red -> object 1
        record(0x012D, 1),
        record(0x041B, HEIGHT + 1, WIDTH // 2 + 1, 0, 0),  # Rectangle(bottom, right, top, left)
        record(0x02FC, 0, 0x0000, 0x00FF, 0),    # solid blue -> object 2
        record(0x012D, 2),
        record(0x041B, HEIGHT + 1, WIDTH + 1, 0, WIDTH // 2),
        record(0x0000),                          # end of file
    ]
    body = b"".join(records)
    objects, largest_record = 3, max(len(r) for r in records) // 2  # in words
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, objects, largest_record, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, WIDTH, HEIGHT, 96, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable[:20]):
        checksum ^= word
    placeable += struct.pack("<H", checksum)
    return placeable + header + body


def icon_image():
    """32 x 32: the scene's top-left corner; the mask leaves the top-left quarter clear,
    where the colour image is black, as icons have it (elsewhere it would invert)."""
    pixels = scene()[:32, :32].copy()
    transparent = np.zeros((32, 32), bool)
    transparent[:16, :16] = True
    pixels[transparent] = 0
    return pixels, transparent


def icon_file(kind, hot_spot=(0, 0)):
    pixels, transparent = icon_image()
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 24, 0, 0, 0, 0, 0, 0)
    colour = pixels[::-1, :, ::-1].tobytes()  # bottom-up, blue first; 96 bytes a row
    mask_rows = np.packbits(transparent[::-1], axis=1)  # 4 bytes a row: already aligned
    image = info + colour + mask_rows.tobytes()
    planes_or_x, bits_or_y = (1, 24) if kind == 1 else hot_spot
    directory = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, planes_or_x, bits_or_y, len(image), 6 + 16)
    return directory + entry + image


def main():
    Image.fromarray(scene(), "RGB").save(HERE / "sample.bmp")
    Image.fromarray(few_colours(), "RGB").convert("P", palette=Image.ADAPTIVE, colors=256).save(HERE / "sample.gif")
    Image.fromarray(scene(), "RGB").save(HERE / "sample.jpg", quality=95, subsampling=0)
    (HERE / "sample.wmf").write_bytes(metafile())
    (HERE / "sample.ico").write_bytes(icon_file(1))
    (HERE / "sample.cur").write_bytes(icon_file(2, (5, 7)))
    (HERE / "not_a_picture.bmp").write_bytes(b"These words are not a picture.\r\n" * 8)
    bitmap = (HERE / "sample.bmp").read_bytes()
    (HERE / "truncated.bmp").write_bytes(bitmap[:len(bitmap) // 2])
    (HERE / "empty.bmp").write_bytes(b"")


if __name__ == "__main__":
    main()
