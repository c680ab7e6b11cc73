"""Helpers shared by the art checks: reading a built pack, finding holes."""
import io
import os

import numpy as np
from PIL import Image

DATA = os.environ.get("VERBOLIX_DATA_DIR", "")


def read_pack(name):
    """(cell count, cell width, cell height, image length, image bytes) of blocs/<name>.lpm."""
    with open(os.path.join(DATA, "blocs", name + ".lpm"), "rb") as f:
        raw = f.read()
    if raw[:3] != b"LPM":
        raise AssertionError(f"{name}: no LPM magic")
    head = raw[3:27].decode("ascii")
    return int(head[0:3]), int(head[3:6]), int(head[6:9]), int(head[9:24]), raw[27:]


def enclosed(keymask):
    """Key pixels that cannot be reached from the cell's border through key
    pixels (a flood fill on the 4-neighbourhood)."""
    reach = np.zeros_like(keymask)
    reach[0, :], reach[-1, :], reach[:, 0], reach[:, -1] = (keymask[0, :], keymask[-1, :],
                                                          keymask[:, 0], keymask[:, -1])
    while True:
        grow = reach.copy()
        grow[1:, :] |= reach[:-1, :]
        grow[:-1, :] |= reach[1:, :]
        grow[:, 1:] |= reach[:, :-1]
        grow[:, :-1] |= reach[:, 1:]
        grow &= keymask
        if (grow == reach).all():
            return keymask & ~reach
        reach = grow


_packs = {}


def pack(name):
    """(count, width, height, image length, image bytes, PIL image), read once."""
    if name not in _packs:
        count, w, h, length, png = read_pack(name)
        img = Image.open(io.BytesIO(png))
        img.load()
        _packs[name] = (count, w, h, length, png, img)
    return _packs[name]


_cells = {}


def cells(name):
    """The pack's cells as RGB arrays, in cell order, read once."""
    if name not in _cells:
        count, w, h, _, _, img = pack(name)
        a = np.asarray(img.convert("RGB"))
        cols = img.width // w
        _cells[name] = [a[(i // cols) * h:(i // cols) * h + h, (i % cols) * w:(i % cols) * w + w]
                        for i in range(count)]
    return _cells[name]


def key_edge(keymask):
    """The picture's pixels that touch a key pixel (4-neighbourhood)."""
    edge = np.zeros_like(keymask)
    edge[1:, :] |= keymask[:-1, :]
    edge[:-1, :] |= keymask[1:, :]
    edge[:, 1:] |= keymask[:, :-1]
    edge[:, :-1] |= keymask[:, 1:]
    return edge & ~keymask


def check_sheets(test, packs, exact_count):
    """Every pack of {name: (count, cell w, cell h, ...)} holds its cells in a
    24-bit RGB PNG sheet (exactly that many cells, or at least that many)."""
    for name, (want, cw, ch, *_) in packs.items():
        with test.subTest(pack=name):
            count, w, h, length, png, img = pack(name)
            if exact_count:
                test.assertEqual(count, want)
            else:
                test.assertGreaterEqual(count, want)
            if cw:
                test.assertEqual((w, h), (cw, ch))
            test.assertEqual(length, len(png), "declared image length")
            test.assertEqual(img.format, "PNG")
            test.assertEqual(img.mode, "RGB", "24-bit RGB, no alpha, no palette")
            test.assertGreaterEqual((img.width // w) * (img.height // h), count)


def luminance(a):
    return a[..., 0] * 0.3 + a[..., 1] * 0.59 + a[..., 2] * 0.11
