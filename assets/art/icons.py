#!/usr/bin/env python3
"""Draws the desktop icon of the game at the hicolor sizes.

usage: icons.py OUT_DIR NAME
  writes OUT_DIR/<size>x<size>/apps/NAME.png for every size below (the
  layout of the hicolor icon theme)

The icon is the game's own letter tile (the cream tile and navy capital of
the word panel) showing the V of Verbolix, with the first character's head
peeking from the corner once there is room for a face. Each size is drawn at
that size, not scaled down, so the small ones keep clean edges.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from common import draw as D, faces as F  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def icon(size):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    # A small margin keeps the tile's rim inside the square, as desktop
    # icon themes expect.
    m = max(1, round(size / 16))
    tile = size - 2 * m
    img.alpha_composite(D.letter_tile(tile, tile, "V", line=max(1.0, size / 48)), (m, m))
    if size >= 48:
        k = size * 5 // 12
        head = F.icon(1, k).result()
        img.alpha_composite(head, (size - k - m // 2, size - k - m // 2))
    return img


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out, name = sys.argv[1:]
    for s in SIZES:
        folder = os.path.join(out, f"{s}x{s}", "apps")
        os.makedirs(folder, exist_ok=True)
        im = icon(s)
        assert im.size == (s, s)
        im.save(os.path.join(folder, name + ".png"), optimize=True)


if __name__ == "__main__":
    main()
