"""vblx_menu_principal: the main menu's pictures, 64x56, keyed.

 1-6   highlighted: Play, Preferences, Scores, Manual, About, Quit
 7-12  the same pictures normal
Icons only (the labels are written beside them from the message file):
Play a green "go" button with a star, Preferences a cog and a slider,
Scores a gold cup, Manual an open book, About a speech bubble with an "i",
Quit an open door with an arrow going out. Highlighted pictures stand on a
yellow burst and are fully bright; normal ones are quieter (colours drawn
towards the menu's lilac) with no burst.
"""
import math

from common import draw as D
from common import palette as P
from menus import _kit as M

W, H = 64, 56
CALM = D.mix(P.SCREEN_GLOW, P.GREY[0], 0.5)


def tone(t, lit):
    """A tone triple as drawn: bright when highlighted, quieter when not."""
    if lit:
        return t
    return tuple(D.mix(c, CALM, 0.5) for c in t)


def burst(c):
    pts = []
    for i in range(24):
        r = 27 if i % 2 == 0 else 21
        pts.append(D.polar(W / 2, H / 2, r * (1.0 if i % 4 else 0.92), i * 15 - 90))
    c.shaded("polygon", [(x, min(max(y, 1), H - 1)) for x, y in pts], P.YELLOW, line=1.0,
             depth=1.5, rim=1.0)


def play(c, lit):
    cx, cy = 32, 28
    c.shaded("ellipse", (cx - 19, cy - 19, cx + 19, cy + 19), tone(P.GREEN, lit), line=1.0,
             depth=2.5, rim=1.2)
    c.polygon([(cx - 6, cy - 11), (cx + 12, cy), (cx - 6, cy + 11)],
              tone((P.WHITE, P.WHITE, P.WHITE), lit)[0], line=1.0)
    M.star(c, cx + 16, cy - 15, 6.5, tone(P.YELLOW, lit), line=0.8)


def cog(c, lit):
    cx, cy, r = 25, 25, 15
    t = tone(P.GREY, lit)
    teeth = []
    for i in range(16):
        rr = r + 3.5 if i % 2 == 0 else r
        for d in (-6, 6):
            teeth.append(D.polar(cx, cy, rr, i * 22.5 + d * (1 if i % 2 == 0 else -1) + 11.25))
    pts = []
    for i in range(8):
        a = i * 45
        pts += [D.polar(cx, cy, r - 0.5, a - 16), D.polar(cx, cy, r + 4, a - 10),
                D.polar(cx, cy, r + 4, a + 10), D.polar(cx, cy, r - 0.5, a + 16)]
    m = c.mask("polygon", pts)
    c.shade_mask(m, t, line=1.0, depth=2.0, rim=1.0)
    c.shaded("ellipse", (cx - 6, cy - 6, cx + 6, cy + 6), tone(P.BLUE, lit), line=1.0, depth=1.2,
             rim=0.8)
    # a slider in front: a groove and an orange knob
    c.shaded("rect", (30, 40, 60, 46), tone(P.GROOVE, lit), radius=3, line=1.0, depth=1.0, rim=0.6)
    c.shaded("rect", (43, 35, 51, 51), tone(P.ORANGE, lit), radius=2.5, line=1.0, depth=1.2,
             rim=0.8)


def cup(c, lit):
    gold = tone(P.YELLOW, lit)
    cx = 32
    # handles
    for s in (-1, 1):
        c.arc((cx + s * 14 - 7, 10, cx + s * 14 + 7, 26), 0, 360, P.OUTLINE, width=4.4)
        c.arc((cx + s * 14 - 6.2, 10.8, cx + s * 14 + 6.2, 25.2), 0, 360, gold[2], width=2.6)
    c.shaded("polygon", [(cx - 15, 6), (cx + 15, 6), (cx + 12, 22), (cx + 4, 31), (cx - 4, 31),
                         (cx - 12, 22)], gold, line=1.0, depth=2.2, rim=1.0)
    c.shaded("rect", (cx - 3, 30, cx + 3, 40), gold, line=1.0, depth=1.0, rim=0.5)
    c.shaded("rect", (cx - 12, 39, cx + 12, 45), tone(P.BROWN, lit), radius=1.5, line=1.0,
             depth=1.2, rim=0.6)
    c.shaded("rect", (cx - 15, 44, cx + 15, 51), tone(P.BROWN, lit), radius=2, line=1.0,
             depth=1.4, rim=0.6)
    c.text((cx, 17), "1", 12, gold[2])
    M.star(c, cx + 17, 36, 5, tone(P.YELLOW, lit), line=0.8)


def book(c, lit):
    cx, cy = 32, 30
    cover = tone(P.RED, lit)
    c.shaded("polygon", [(cx - 27, cy - 13), (cx, cy - 9), (cx + 27, cy - 13), (cx + 27, cy + 15),
                         (cx, cy + 19), (cx - 27, cy + 15)], cover, line=1.0, depth=1.5, rim=0.8)
    page = tone((P.CREAM, P.WHITE, P.LETTER_TILE[2]), lit)
    for s in (-1, 1):
        pts = [(cx, cy - 12), (cx + s * 24, cy - 17), (cx + s * 24, cy + 12), (cx, cy + 16)]
        c.shaded("polygon", pts, page, line=1.0, depth=1.0 if s > 0 else 0.6, rim=0.6)
        for i in range(4):
            y = cy - 10 + i * 6
            c.line([(cx + s * 5, y + 0.5), (cx + s * (19 - (i == 3) * 6), y - 3)],
                   tone((P.NAVY,) * 3, lit)[0], 1.3)
    # a bookmark ribbon
    c.shaded("polygon", [(cx + 14, cy + 12), (cx + 19, cy + 11), (cx + 19, cy + 24),
                         (cx + 16.5, cy + 21), (cx + 14, cy + 24)], tone(P.BLUE, lit), line=0.8,
             depth=0.8, rim=0)


def about(c, lit):
    t = tone(P.TEAL, lit)
    m = D.mask_or(c.mask("ellipse", (6, 4, 58, 44)),
                  c.mask("polygon", [(16, 34), (12, 53), (30, 40)]))
    c.shade_mask(m, t, line=1.0, depth=2.2, rim=1.1)
    ink = tone((P.WHITE,) * 3, lit)[0]
    c.ellipse((29, 9.5, 35.5, 16), ink)
    c.rect((28.5, 19, 35.5, 36), ink, radius=1.5)
    c.rect((25, 19, 31, 22.5), ink)
    c.rect((25, 33, 39, 36.5), ink)


def door(c, lit):
    frame = tone(P.BROWN, lit)
    c.shaded("rect", (8, 3, 40, 53), frame, line=1.0, depth=1.6, rim=0.8)
    c.rect((12, 7, 36, 53), tone(P.NIGHT, lit)[0], line=0.8)
    # the door swung open towards us
    c.shaded("polygon", [(12, 7), (25, 12), (25, 56), (12, 53)], tone(P.ORANGE, lit), line=1.0,
             depth=1.2, rim=0.6)
    c.ellipse((20, 31, 24, 35), tone(P.YELLOW, lit)[0], line=0.7)
    # out we go
    M_arrow = tone(P.GREEN, lit)
    m = c.mask("polygon", arrow_pts(44, 30, 26, 8))
    c.shade_mask(m, M_arrow, line=1.0, depth=1.2, rim=0.8)


def arrow_pts(cx, cy, size, w):
    hl, hw = size * 0.45, w * 1.6
    return [(cx - size / 2, cy - w / 2), (cx + size / 2 - hl, cy - w / 2), (cx + size / 2 - hl, cy - hw),
            (cx + size / 2, cy), (cx + size / 2 - hl, cy + hw), (cx + size / 2 - hl, cy + w / 2),
            (cx - size / 2, cy + w / 2)]


ENTRIES = (play, cog, cup, book, about, door)


def picture(draw, lit):
    c = M.Canvas(W, H)
    if lit:
        burst(c)
    draw(c, lit)
    if lit:
        # two sparkles: this is the chosen entry
        for x, y, r in ((6, 8, 4), (58, 50, 3.2)):
            c.polygon(D.star_points(x, y, r, r * 0.35, n=4, rot=0), P.WHITE, line=0.7)
    return M.finish(c)


def build(ctx):
    cells = [picture(d, True) for d in ENTRIES] + [picture(d, False) for d in ENTRIES]
    ctx.pack("vblx_menu_principal", D.make_sheet(cells, 6, W, H), W, H, 12)
