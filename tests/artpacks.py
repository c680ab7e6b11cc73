"""Helpers shared by the art checks: reading a built pack, finding holes."""
import os

import numpy as np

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
