"""Reads an LPM image pack: header fields and the sheet picture (plain or shuffled).

Header: "LPM" + cell count (3 digits) + cell width (3) + cell height (3) +
image length (15), then the PNG. A shuffled pack has its four quarters stored
in the order ORDER (stored block i holds original quarter ORDER[i])."""
import io

from PIL import Image

HEADER = 27
ORDER = (2, 0, 3, 1)


def unshuffle(data):
    q = len(data) // 4
    out = bytearray(len(data))
    for i in range(4):
        out[ORDER[i] * q:(ORDER[i] + 1) * q] = data[i * q:(i + 1) * q]
    out[4 * q:] = data[4 * q:]
    return bytes(out)


def _field(b):
    s = b.decode("latin-1").strip()
    n = ""
    for ch in s:
        if not ch.isdigit():
            break
        n += ch
    return int(n or "0")


class Pack:
    def __init__(self, path):
        data = open(path, "rb").read()
        self.shuffled = not data.startswith(b"LPM")
        if self.shuffled:
            data = unshuffle(data)
        if not data.startswith(b"LPM") or len(data) < HEADER:
            raise ValueError(f"{path}: not an LPM pack")
        self.count = _field(data[3:6])
        self.cell_w = _field(data[6:9])
        self.cell_h = _field(data[9:12])
        self.length = _field(data[12:27])
        self.png = data[HEADER:HEADER + self.length]
        self.trailing = len(data) - HEADER - self.length
        self.image = Image.open(io.BytesIO(self.png))
        self.image.load()
        self.cols = self.image.width // self.cell_w
        self.rows = self.image.height // self.cell_h

    def cell(self, n):
        """Cell n (1-based) as RGB."""
        i = n - 1
        x, y = (i % self.cols) * self.cell_w, (i // self.cols) * self.cell_h
        return self.image.convert("RGB").crop((x, y, x + self.cell_w, y + self.cell_h))

    def key(self):
        return self.image.convert("RGB").getpixel((0, 0))

    def cell_rgba(self, n, keyed=True):
        """Cell n with the top-left colour transparent (as the game does with key 0)."""
        c = self.cell(n).convert("RGBA")
        if keyed:
            k = self.key()
            px = [(0, 0, 0, 0) if p[:3] == k else p for p in c.getdata()]
            c.putdata(px)
        return c
