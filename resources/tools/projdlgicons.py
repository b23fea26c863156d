#!/usr/bin/env python3
"""Draws the 16 x 16 icons of the project lists, the module tree and the profile manager
into resources/images (run by hand: python3 resources/tools/projdlgicons.py)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "images")


def png(path, pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def canvas():
    return [[(0, 0, 0, 0) for _ in range(16)] for _ in range(16)]


def rect(c, x0, y0, x1, y1, col):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c[y][x] = col


def frame(c, x0, y0, x1, y1, col):
    for x in range(x0, x1 + 1):
        c[y0][x] = col
        c[y1][x] = col
    for y in range(y0, y1 + 1):
        c[y][x0] = col
        c[y][x1] = col


DARK = (60, 60, 60, 255)
WHITE = (255, 255, 255, 255)


def sheet(lines_col):
    c = canvas()
    rect(c, 3, 1, 12, 14, WHITE)
    frame(c, 3, 1, 12, 14, DARK)
    # folded corner
    for i in range(3):
        for j in range(3 - i):
            c[1 + i][12 - j] = (0, 0, 0, 0)
    c[1][10] = DARK
    c[2][11] = DARK
    c[3][12] = DARK
    c[3][10] = DARK
    c[3][11] = DARK
    c[2][10] = DARK
    for y in (5, 7, 9, 11):
        rect(c, 5, y, 10, y, lines_col)
    return c


def project():
    c = sheet((120, 120, 120, 255))
    rect(c, 5, 5, 10, 6, (30, 80, 170, 255))
    return c


def position():
    c = sheet((40, 130, 60, 255))
    return c


def folder():
    c = canvas()
    yellow = (235, 190, 60, 255)
    rect(c, 1, 3, 6, 4, yellow)
    rect(c, 1, 4, 14, 13, yellow)
    frame(c, 1, 4, 14, 13, (150, 110, 20, 255))
    rect(c, 1, 3, 6, 3, (150, 110, 20, 255))
    rect(c, 2, 6, 13, 6, (250, 225, 140, 255))
    return c


def section(col, edge):
    """An I-section seen end on."""
    c = canvas()
    rect(c, 2, 2, 13, 4, col)
    rect(c, 6, 5, 9, 10, col)
    rect(c, 2, 11, 13, 13, col)
    for (x0, y0, x1, y1) in ((2, 2, 13, 4), (2, 11, 13, 13)):
        frame(c, x0, y0, x1, y1, edge)
    for y in range(5, 11):
        c[y][6] = edge
        c[y][9] = edge
    return c


def database():
    c = canvas()
    body = (90, 140, 200, 255)
    edge = (30, 60, 120, 255)
    rect(c, 3, 3, 12, 13, body)
    for x in range(4, 12):
        c[2][x] = edge
        c[14][x] = edge
        c[6][x] = edge
        c[10][x] = edge
    for y in range(3, 14):
        c[y][2] = edge
        c[y][13] = edge
    rect(c, 4, 3, 11, 4, (170, 200, 235, 255))
    return c


def main():
    grey, grey_edge = (170, 170, 175, 255), (70, 70, 80, 255)
    blue, blue_edge = (90, 150, 230, 255), (20, 50, 130, 255)
    icons = {
        "154_auftrag.png": project(),
        "156_position.png": position(),
        "207_tree_folder.png": folder(),
        "208_tree_module.png": section(grey, grey_edge),
        "209_tree_module_selected.png": section(blue, blue_edge),
        "173_profile_root.png": database(),
        "166_profile_series.png": section(grey, grey_edge),
        "165_profile_series_selected.png": section(blue, blue_edge),
    }
    for name, pixels in icons.items():
        png(os.path.join(OUT, name), pixels)


if __name__ == "__main__":
    main()
