#!/usr/bin/env python3
# Draws the page's icon as a PNG of SIZE x SIZE pixels: a yellow "V" in a double frame on the
# PC's blue, the colours of the program's title. Usage: make_icon.py SIZE OUT.png
import os
import struct
import sys
import zlib

BLUE, YELLOW = (0x00, 0x00, 0xAA), (0xFF, 0xFF, 0x55)
# The "V" on a 9 x 9 grid of blocks inside the frame.
LETTER = [
    "X.......X",
    "X.......X",
    ".X.....X.",
    ".X.....X.",
    "..X...X..",
    "..X...X..",
    "...X.X...",
    "...X.X...",
    "....X....",
]


def colour(x, y, size):
    unit = size / 16
    edge = min(x, y, size - 1 - x, size - 1 - y)
    if unit <= edge < 1.5 * unit or 2.2 * unit <= edge < 2.7 * unit:
        return YELLOW
    column, row = int((x - 3.5 * unit) // unit), int((y - 3.5 * unit) // unit)
    if 0 <= row < 9 and 0 <= column < 9 and LETTER[row][column] == "X":
        return YELLOW
    return BLUE


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main():
    size, out = int(sys.argv[1]), sys.argv[2]
    rows = b"".join(b"\0" + bytes(c for x in range(size) for c in colour(x, y, size))
                    for y in range(size))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(out + ".new", "wb") as file:
        file.write(png)
    os.replace(out + ".new", out)


main()
