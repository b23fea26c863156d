#!/usr/bin/env python3
"""Draws the load-area pictures of a post that the two-span facade page shows beside its
system picture: the empty side and the strips left and right of the post, 30 x 45 pixels, a
grey load area on white (run by hand: python3 resources/tools/loadareapictures.py)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "images")
W, H = 30, 45
WHITE = (255, 255, 255)
AREA = (176, 176, 176)
EDGE = (96, 96, 96)


def png(path, pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def canvas():
    return [[WHITE for _ in range(W)] for _ in range(H)]


def strip(c, x0, x1):
    """The load area of one field: half its width, the same over the post's whole length."""
    for y in range(2, H - 2):
        for x in range(x0, x1 + 1):
            edge = y in (2, H - 3) or x in (x0, x1)
            c[y][x] = EDGE if edge else AREA


def main():
    empty = canvas()
    png(os.path.join(OUT, "264_load_area_none.png"), empty)
    left = canvas()
    strip(left, W - 16, W - 1)  # touches the post on the picture's right edge
    png(os.path.join(OUT, "263_load_area_strip_left.png"), left)
    right = canvas()
    strip(right, 0, 15)  # touches the post on the picture's left edge
    png(os.path.join(OUT, "262_load_area_strip_right.png"), right)


if __name__ == "__main__":
    main()
