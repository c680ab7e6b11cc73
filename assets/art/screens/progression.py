"""vblx_progression: the start-up and shutdown progress bar segments.

Cell 1 the empty segment, cell 2 the filled one. Eleven segments stand in a
row with 1-px gaps on the white start-up screen. The sheet's key (its
top-left pixel) is the white paper itself, so the capsule's edges can be
smoothed against white: wherever the key shows through, the screen under it
is the same white.
"""
import numpy as np
from PIL import Image, ImageDraw

from common import draw, palette as P
from common.draw import Canvas

W, H = 44, 20


def segment(filled):
    c = Canvas(W, H, bg=P.LOGO_PAPER + (255,))
    box = (1.5, 2.5, W - 1.5, H - 2.5)
    r = (H - 5) / 2
    if filled:
        c.shaded("rect", box, P.TEAL, radius=r, line=1.2, depth=2.2, rim=1.0)
        # a glossy stripe and three sparkles of ink-star gold
        c.rect((6, 5.2, W - 8, 7.4), draw.mix(P.TEAL[1], P.LOGO_SHEEN, 0.6), radius=1.1)
        for x in (W * 0.3, W * 0.55, W * 0.8):
            c.polygon(draw.star_points(x, 11.5, 3.0, 1.2, n=4, rot=0), P.YELLOW[1])
    else:
        # a sunken groove: dark rim at the top-left (it is a hollow), light bottom
        c.shaded("rect", box, (P.GROOVE[0], P.GROOVE[2], P.GROOVE[1]), radius=r, line=1.2,
                 depth=1.6, rim=1.6)
        c.rect((7, 9, W - 7, 11), P.GROOVE[1], radius=1)
    return paper_only_outside(c.result().convert("RGB"))


def paper_only_outside(img):
    """Pure white (the key) only round the segment: a highlight that reached
    white inside it is kept just off white."""
    a = np.minimum(np.asarray(img), 254).astype(np.uint8)
    out = Image.fromarray(a, "RGB")
    ImageDraw.floodfill(out, (0, 0), P.LOGO_PAPER, thresh=0)
    return out


def images():
    return [segment(False), segment(True)]


def build(ctx):
    cells = images()
    ctx.pack("vblx_progression", draw.make_sheet(cells, 2, W, H, bg=P.LOGO_PAPER), W, H, 2)
