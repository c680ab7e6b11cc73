"""vblx_lettres (32x32) and vblx_lettres_mini (16x16): the word panel's letters.

Cells 1-26 A-Z as cream tiles with navy capitals (the same tiles as the
letters lying on the floor), 27 an empty place (a sunken slot), 28 the next
place (the slot lit in yellow, with a small caret showing where the next
letter lands). Drawn without a colour key over the bottom band, so the cells
are fully opaque and their corners take the band's colour.
"""
import string

from common import draw, palette as P
from common.draw import Canvas

BACK = P.BAND[0]


def slot(n, lit):
    c = Canvas(n, n, bg=BACK + (255,))
    r = max(2, n // 5)
    i = max(1.0, n / 16)
    box = (i, i, n - i, n - i)
    hollow = (draw.mix(P.BAND[2], P.OUTLINE, 0.3), P.BAND[2], P.BAND[1])
    # a hollow: dark side top-left, light lip bottom-right
    c.shaded("rect", box, hollow, radius=r, line=max(0.8, n / 32), depth=n / 14, rim=n / 20)
    if lit:
        w = max(1.2, n / 12)
        glow = c.mask("rect", (i + w, i + w, n - i - w, n - i - w), radius=max(1, r - 1))
        ring = draw.mask_sub(c.mask("rect", box, radius=r), glow)
        c.fill_mask(ring, P.YELLOW[0])
        # caret: a small upward triangle near the bottom
        cx, cy = n / 2, n * 0.62
        s = n * 0.2
        c.shaded("polygon", [(cx - s, cy + s * 0.7), (cx + s, cy + s * 0.7), (cx, cy - s * 0.7)],
                 P.YELLOW, line=max(0.6, n / 40), depth=max(0.5, n / 40), rim=0)
    else:
        # a dashed cream mark along the slot's bottom, like a place to write on
        y = n * 0.72
        dash = n / 8
        x = n * 0.25
        while x < n * 0.74:
            c.rect((x, y, x + dash, y + max(1.0, n / 16)), draw.mix(P.BAND[1], P.CREAM, 0.4))
            x += dash * 1.8
    return c.result().convert("RGB")


def cells(n):
    out = []
    for ch in string.ascii_uppercase:
        out.append(draw.on_background(draw.letter_tile(n, n, ch), BACK))
    out.append(slot(n, False))
    out.append(slot(n, True))
    return out


def build(ctx):
    ctx.pack("vblx_lettres", draw.make_sheet(cells(32), 14, 32, 32, bg=BACK), 32, 32, 28)
    ctx.pack("vblx_lettres_mini", draw.make_sheet(cells(16), 14, 16, 16, bg=BACK), 16, 16, 28)
