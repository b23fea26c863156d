#!/usr/bin/env python3
"""Rewrites 8-bit, non-interlaced PNG pictures with the Up filter on every row: the same
pixels, decoded much faster than with the Paeth filter that picture writers like. Used on the
main window's backgrounds after shellart redrew them (run by hand:
python3 resources/tools/pngupfilter.py resources/images/368_background.png ...)."""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def chunks(data):
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        yield data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def unfilter(raw, stride, height, bpp):
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows


def rewrite(path):
    data = open(path, "rb").read()
    parts = list(chunks(data))
    header = parts[0][1]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        sys.exit(f"{path}: only 8-bit, non-interlaced pictures without a palette")
    bpp = CHANNELS[colour]
    idat = b"".join(body for kind, body in parts if kind == b"IDAT")
    rows = unfilter(zlib.decompress(idat), width * bpp, height, bpp)
    filtered, prev = bytearray(), bytes(width * bpp)
    for row in rows:
        filtered += b"\2" + bytes((v - p) & 255 for v, p in zip(row, prev))
        prev = row

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    out = b"\x89PNG\r\n\x1a\n"
    written = False
    for kind, body in parts:
        if kind == b"IDAT":
            if not written:
                out += chunk(b"IDAT", zlib.compress(bytes(filtered), 9))
                written = True
        else:
            out += chunk(kind, body)
    open(path, "wb").write(out)


for name in sys.argv[1:]:
    rewrite(name)
