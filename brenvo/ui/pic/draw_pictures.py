#!/usr/bin/env python3
"""Draws the program's tool-bar icons (PNG) and the waiting animation (GIF).

Run from this folder; writes into pics/. Shapes only, 4x supersampled, no dependencies."""
import math
import struct
import zlib
import os

SIZE = 64
SS = 4
WHITE = (238, 245, 238)
GREEN = (26, 188, 156)
BLUE = (0, 121, 251)


class Canvas:
    def __init__(self, size=SIZE):
        self.n = size * SS
        self.size = size
        self.px = [[None] * self.n for _ in range(self.n)]

    def fill(self, inside, colour):
        for y in range(self.n):
            fy = (y + 0.5) / SS
            row = self.px[y]
            for x in range(self.n):
                if inside((x + 0.5) / SS, fy):
                    row[x] = colour

    def circle(self, cx, cy, r, colour, width=None):
        if width is None:
            self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)
        else:
            self.fill(lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def frame(self, x0, y0, x1, y1, w, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1
                  and not (x0 + w < x < x1 - w and y0 + w < y < y1 - w), colour)

    def line(self, ax, ay, bx, by, w, colour):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + t * dx, ay + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
        self.fill(inside, colour)

    def rgba(self):
        out = []
        for y in range(self.size):
            row = []
            for x in range(self.size):
                r = g = b = a = 0
                for sy in range(SS):
                    for sx in range(SS):
                        c = self.px[y * SS + sy][x * SS + sx]
                        if c is not None:
                            r += c[0]; g += c[1]; b += c[2]; a += 1
                if a:
                    row.append((r // a, g // a, b // a, a * 255 // (SS * SS)))
                else:
                    row.append((0, 0, 0, 0))
            out.append(row)
        return out


def write_png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def gear():
    c = Canvas()
    for i in range(8):
        a = i * math.pi / 4
        c.line(32 + 18 * math.cos(a), 32 + 18 * math.sin(a), 32 + 27 * math.cos(a), 32 + 27 * math.sin(a), 9, WHITE)
    c.circle(32, 32, 20, WHITE, 8)
    return c


def check():
    c = Canvas()
    c.circle(27, 27, 18, WHITE, 5)
    c.line(40, 40, 56, 56, 7, WHITE)
    c.line(19, 27, 25, 33, 4, GREEN)
    c.line(25, 33, 36, 20, 4, GREEN)
    return c


def toolbox():
    c = Canvas()
    c.frame(24, 10, 40, 22, 4, WHITE)
    c.rect(8, 20, 56, 54, WHITE)
    c.rect(8, 32, 56, 35, (18, 24, 36))
    c.rect(28, 29, 36, 38, GREEN)
    return c


def language():
    c = Canvas()
    c.circle(32, 32, 26, WHITE, 4)
    c.fill(lambda x, y: ((x - 32) / 11) ** 2 + ((y - 32) / 26) ** 2 <= 1
           and ((x - 32) / 8) ** 2 + ((y - 32) / 23) ** 2 >= 1, WHITE)
    c.rect(8, 30, 56, 34, WHITE)
    c.line(12, 19, 52, 19, 3, WHITE)
    c.line(12, 45, 52, 45, 3, WHITE)
    return c


def helps():
    c = Canvas()
    c.circle(32, 32, 26, WHITE, 4)
    c.fill(lambda x, y: 6 ** 2 <= (x - 32) ** 2 + (y - 24) ** 2 <= 10 ** 2 and not (x < 32 and y > 24), WHITE)
    c.rect(30, 32, 34, 40, WHITE)
    c.circle(32, 47, 3, WHITE)
    return c


def document(mark):
    c = Canvas()
    c.fill(lambda x, y: 14 <= x <= 50 and 6 <= y <= 58 and not (x - 38 > y - 6 + 0), WHITE)
    c.fill(lambda x, y: 38 <= x <= 50 and 6 <= y <= 18 and x - 38 <= y - 6, (200, 205, 200))
    for y in (28, 36, 44):
        c.rect(20, y, 44, y + 2, (18, 24, 36))
    if mark:
        c.circle(46, 48, 11, GREEN)
        c.line(46, 42, 46, 53, 3, WHITE)
        c.line(41, 48, 46, 53, 3, WHITE)
        c.line(51, 48, 46, 53, 3, WHITE)
    return c


def film():
    c = Canvas()
    c.rect(6, 14, 58, 50, WHITE)
    for x in range(10, 56, 9):
        c.rect(x, 17, x + 4, 21, (18, 24, 36))
        c.rect(x, 43, x + 4, 47, (18, 24, 36))
    c.fill(lambda x, y: 26 <= x <= 40 and abs(y - 32) <= (x - 26) * 0.55 and x - 26 >= 0 and abs(y - 32) <= 8
           and (40 - x) >= abs(y - 32) * 0, GREEN)
    return c


def screen():
    c = Canvas()
    c.frame(6, 10, 58, 46, 4, WHITE)
    c.rect(12, 16, 52, 40, BLUE)
    c.rect(29, 46, 35, 54, WHITE)
    c.rect(20, 53, 44, 57, WHITE)
    return c


def folder():
    c = Canvas()
    c.rect(6, 14, 28, 22, (240, 200, 90))
    c.rect(6, 20, 58, 52, (250, 215, 110))
    return c


def write_gif(path, frames, size, palette, delay_cs=8):
    """An animated GIF whose frames are lists of palette indices (2-bit codes, plain LZW)."""
    def lzw(indices, min_size=2):
        clear, end = 1 << min_size, (1 << min_size) + 1
        out, bitbuf, nbits = bytearray(), 0, 0
        code_size = min_size + 1

        def emit(code):
            nonlocal bitbuf, nbits
            bitbuf |= code << nbits
            nbits += code_size
            while nbits >= 8:
                out.append(bitbuf & 0xFF)
                bitbuf >>= 8
                nbits -= 8
        # Send a clear code every few symbols, so the code size never grows.
        emit(clear)
        for i, v in enumerate(indices):
            if i and i % 2 == 0:
                emit(clear)
            emit(v)
        emit(end)
        if nbits:
            out.append(bitbuf & 0xFF)
        blocks = bytearray([min_size])
        for i in range(0, len(out), 255):
            part = out[i:i + 255]
            blocks += bytes([len(part)]) + part
        return bytes(blocks + b"\0")

    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF1, 0, 0))
    for col in palette:
        data += bytes(col)
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        data += b"\x21\xf9\x04\x09" + struct.pack("<H", delay_cs) + b"\x00\x00"
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        data += lzw(frame)
    data += b"\x3b"
    with open(path, "wb") as f:
        f.write(data)


def wait_frames(size=48, count=8):
    frames = []
    for k in range(count):
        px = [0] * (size * size)
        for i in range(count):
            a = 2 * math.pi * i / count
            cx, cy = size / 2 + 16 * math.cos(a), size / 2 + 16 * math.sin(a)
            colour = 3 if i == k else (2 if (k - i) % count in (1, 2) else 1)
            for y in range(size):
                for x in range(size):
                    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= 16:
                        px[y * size + x] = colour
        frames.append(px)
    return frames


def main():
    os.makedirs("pics", exist_ok=True)
    icons = {
        "setting.png": gear, "check.png": check, "ToolBox.png": toolbox, "language.png": language,
        "helps.png": helps, "binFile.png": lambda: document(True), "H.264.png": film,
        "Manufacturer.png": screen, "file.png": folder,
    }
    for name, draw in icons.items():
        write_png(os.path.join("pics", name), draw().rgba())
    palette = [(21, 29, 44), (60, 70, 90), (20, 140, 120), (26, 188, 156)]
    write_gif(os.path.join("pics", "wait.gif"), wait_frames(), 48, palette)


if __name__ == "__main__":
    main()
