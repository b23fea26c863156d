#!/usr/bin/env python3
"""Draws the load-area pictures of the single-span page: trapezoids and triangles beside a
post (30 x 45 pixels) and below or above a transom (45 x 30 pixels), and the empty lying
picture; a grey load area on white, the member on the picture's edge (run by hand:
python3 resources/tools/supportpictures.py). The upright empty picture and the strips come
from loadareapictures.py."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "images")
WHITE = (255, 255, 255)
AREA = (176, 176, 176)
EDGE = (96, 96, 96)


def png(path, pixels):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def fill(w, h, inside):
    """inside(x, y) tells whether a pixel is in the area; its border pixels get the edge
    colour."""
    c = [[WHITE for _ in range(w)] for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if not inside(x, y):
                continue
            border = any(not (0 <= x + dx < w and 0 <= y + dy < h) or not inside(x + dx, y + dy)
                         for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            c[y][x] = EDGE if border else AREA
    return c


def main():
    W, H = 30, 45
    top, bottom, depth = 2, H - 3, 10

    def trapezoid(d, y):
        # 45-degree ends: the area narrows towards the field's middle.
        return top <= y <= bottom and d <= depth and y - top >= d and bottom - y >= d

    def triangle(d, y):
        mid = (top + bottom) / 2.0
        half = (bottom - top) / 2.0
        return top <= y <= bottom and d <= half and abs(y - mid) <= half - d

    # Left of the post: the post is on the picture's right edge.
    png(os.path.join(OUT, "260_load_area_trapezoid_left.png"),
        fill(W, H, lambda x, y: trapezoid(W - 1 - x, y)))
    png(os.path.join(OUT, "261_load_area_trapezoid_right.png"),
        fill(W, H, lambda x, y: trapezoid(x, y)))
    png(os.path.join(OUT, "269_load_area_triangle_left.png"),
        fill(W, H, lambda x, y: triangle(W - 1 - x, y)))
    png(os.path.join(OUT, "270_load_area_triangle_right.png"),
        fill(W, H, lambda x, y: triangle(x, y)))

    # Lying pictures of a transom (45 x 30).
    LW, LH = 45, 30
    left, right = 2, LW - 3
    png(os.path.join(OUT, "265_load_area_none_lying.png"), fill(LW, LH, lambda x, y: False))

    def lying(d, x):
        return left <= x <= right and d <= depth and x - left >= d and right - x >= d

    # Below the transom: widest at the top edge; above it: widest at the bottom edge.
    png(os.path.join(OUT, "266_load_area_trapezoid_below.png"),
        fill(LW, LH, lambda x, y: lying(y, x)))
    png(os.path.join(OUT, "267_load_area_trapezoid_above.png"),
        fill(LW, LH, lambda x, y: lying(LH - 1 - y, x)))


if __name__ == "__main__":
    main()
