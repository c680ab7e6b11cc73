"""vblx_lettres (32x32) and vblx_lettres_mini (16x16): the word panel's letters.

Cells 1-26 A-Z as cream tiles with navy capitals (the same tiles as the
letters lying on the floor), 27 an empty place (a sunken slot), 28 the next
place (the slot lit in yellow, with a small caret showing where the next
letter lands). Drawn without a colour key over the bottom band, so the cells
are fully opaque and their corners take the band's colour.
"""
import math
import string

from common import draw, palette as P
from common.draw import Canvas

BACK = P.BAND[0]


def dashed_box(c, box, r, col, dash, gap, width):
    """A dashed rounded rectangle: dashes laid along its outline."""
    x0, y0, x1, y1 = box
    # walk the outline (corners rounded with radius r), drawing every other piece
    path = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                       (x0 + r, y0 + r, 180)):
        for k in range(7):
            a = math.radians(a0 + k * 15)
            path.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    path.append(path[0])
    on, left = True, dash
    seg = [path[0]]
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        length = math.hypot(bx - ax, by - ay)
        t = 0.0
        while length - t > left:
            t += left
            p = (ax + (bx - ax) * t / length, ay + (by - ay) * t / length)
            if on:
                c.line(seg + [p], col, width)
            seg = [p]
            on = not on
            left = dash if on else gap
        left -= length - t
        seg.append((bx, by))
    if on and len(seg) > 1:
        c.line(seg, col, width)


def slot(n, lit):
    """A place of the word still to fill: a cream tile pressed into the panel
    (shadow inside along its top-left, light lip bottom-right) with a dashed
    plum line. The next place glows yellow and shows an underscore where the
    letter will land."""
    c = Canvas(n, n, bg=BACK + (255,))
    r = max(2, n // 5)
    line = 1.0
    inset = line + 0.01
    box = (inset, inset, n - inset, n - inset)
    m = c.mask("rect", box, radius=r)
    face = P.YELLOW if lit else (draw.mix(P.LETTER_TILE[0], P.LETTER_TILE[2], 0.3),
                                 P.LETTER_TILE[1], P.LETTER_TILE[2])
    c.fill_mask(draw.grow_mask(m, c.s(line)), P.OUTLINE)
    c.fill_mask(m, face[0])
    if lit:
        # the glow: light in the middle, warm towards the rim
        c.fill_mask(c.mask("rect", (n * 0.22, n * 0.2, n * 0.78, n * 0.8), radius=r), P.YELLOW[1])
    k = c.s(max(1.0, n / 14))
    c.fill_mask(draw.mask_sub(m, draw.shift_mask(m, k, k)), draw.mix(face[2], P.OUTLINE, 0.2))
    k = c.s(max(0.7, n / 28))
    c.fill_mask(draw.mask_sub(m, draw.shift_mask(m, -k, -k)), face[1])
    ink = draw.mix(P.OUTLINE, face[2], 0.25)
    if n >= 24:
        g = n * 0.2
        dashed_box(c, (g, g, n - g + 0.5, n - g + 0.5), max(1.5, r - g / 2), ink, n / 9, n / 16,
                   max(0.9, n / 30))
    if lit:
        # the underscore: where the next letter lands
        y = n * (0.6 if n >= 24 else 0.64)
        c.rect((n * 0.33, y, n * 0.67, y + max(1.2, n / 12)), P.LETTER_INK, radius=0.5)
    elif n < 24:
        # too small for a dashed frame: three dots on the line
        for i in range(3):
            x = n * (0.32 + i * 0.18)
            c.rect((x - n / 24, n * 0.62, x + n / 24, n * 0.62 + n / 12), ink)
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
