"""vblx_obj: the 55 objects lying on the play field, 48x48, no colour key.

Every cell carries its own floor (a neutral plate that sits on all four tile
sets). 1-26: the letters A-Z as cream tiles lying on the plate. 27-55: the
special objects, each drawn as what it does:

27 swap first/last   28 repeat first    29 repeat last     30 remove first
31 remove last       32 add in front    33 add at the end  34 hint bulb
35 score +10 coin    36 time +30 clock  37 freeze flake    38 shield
39 star shot         40 eraser          41 score -10 coin  42 swap neighbours
43 surprise box      44 drill elephant  45 time -30 clock  46 darkness moon
47 heart +1          48 key             49 door            50 barrier
51 exit              52 rug (kept)      53 mosaic (kept)   54 soap bubbles
55 broken heart (lose a life, restart)
"""
from common import draw as D
from common import palette as P
from play._elephant import HEIGHT as EH, WIDTH as EW, draw_elephant

T = 48
GOOD = P.GREEN
BAD = P.RED
# The word changers: one colour per family, the changed tile lit yellow.
ADD, REMOVE, MOVE = P.GREEN, P.RED, P.ORANGE
LIT = (P.YELLOW[1], P.WHITE, P.YELLOW[2])
TW, TH = 12, 13          # their letter tiles: as big as three fit on the plate


# ------------------------------------------------------------------ the plate
def plate():
    c = D.Canvas(T, T, bg=P.PLATE[2] + (255,))
    base, lite, dk = P.PLATE
    c.rect((0, 0, T, T), D.shade(dk, -0.1))
    c.rect((0.5, 0.5, T - 0.5, T - 0.5), base, radius=3)
    c.rect((1, 1, T - 1.5, 3), lite, radius=1.5)
    c.rect((1, 1, 3, T - 1.5), lite, radius=1.5)
    c.rect((2, T - 3, T - 0.5, T - 0.5), dk, radius=1.5)
    c.rect((T - 3, 2, T - 0.5, T - 0.5), dk, radius=1.5)
    # a faint ring shows "something lies here"
    c.ellipse((6, 8, 42, 44), D.mix(base, lite, 0.5))
    c.ellipse((7, 9, 41, 43), base)
    return c.result().convert("RGB")


PLATE = plate()


def item(paint, shadow=(8, 34, 42, 45), line=True):
    """Plate + soft shadow + the figure drawn by paint(canvas), outlined."""
    c = D.Canvas(T, T)
    paint(c)
    fig = c.result()
    if line:
        fig = D.outline(fig)
    out = PLATE.convert("RGBA")
    if shadow:
        out.alpha_composite(D.soft_shadow((T, T), shadow, alpha=80, blur=2.0))
    out.alpha_composite(fig)
    return out.convert("RGB")


# ------------------------------------------------------------------ pieces
def small_tile(c, x, y, ch, w=11, h=12, tile=P.LETTER_TILE, ink=P.LETTER_INK, size=None):
    c.shaded("rect", (x, y, x + w, y + h), tile, radius=2, line=0.8, depth=1.2, rim=0.5)
    c.text((x + w / 2, y + h / 2 - 0.3), ch, size or h * 0.72, ink)


def arrow(c, pts, col, width=2.0, head=4.0):
    """A thick arrow along a polyline, with a head at the end."""
    import math
    c.line(pts, P.OUTLINE, width + 1.6)
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    tip = (x1 + math.cos(a) * head * 0.6, y1 + math.sin(a) * head * 0.6)
    l = (x1 + math.cos(a + 2.4) * head, y1 + math.sin(a + 2.4) * head)
    r = (x1 + math.cos(a - 2.4) * head, y1 + math.sin(a - 2.4) * head)
    c.shape("polygon", [tip, l, r], col, line=0.8)
    c.line(pts[:-1] + [(x1 - math.cos(a) * 1.5, y1 - math.sin(a) * 1.5)], col, width)


def badge(c, x, y, sign, col, r=6.5):
    """A round + or - badge."""
    c.shaded("ellipse", (x - r, y - r, x + r, y + r), col, line=0.8, depth=1.2, rim=0.5)
    c.rect((x - r * 0.55, y - 1, x + r * 0.55, y + 1), P.WHITE, radius=0.5)
    if sign == "+":
        c.rect((x - 1, y - r * 0.55, x + 1, y + r * 0.55), P.WHITE, radius=0.5)


def label(c, x, y, s, col, size=9.5):
    c.text((x, y), s, size, P.WHITE, stroke=1.0, stroke_fill=col)


def cross(c, x, y, r=4.5):
    c.line([(x - r, y - r), (x + r, y + r)], P.OUTLINE, 3.6)
    c.line([(x - r, y + r), (x + r, y - r)], P.OUTLINE, 3.6)
    c.line([(x - r, y - r), (x + r, y + r)], BAD[0], 2.0)
    c.line([(x - r, y + r), (x + r, y - r)], BAD[0], 2.0)


# ------------------------------------------------------------------ letters
def letter(ch):
    def paint(c):
        top = P.LETTER_TILE
        c.shaded("rect", (8, 10, 40, 41), (top[2], top[0], D.shade(top[2], -0.2)), radius=5,
                 line=1.0, depth=1.5, rim=0)
        c.shaded("rect", (8, 8, 40, 36), top, radius=5, line=0.6, depth=1.8, rim=0.8)
        c.text((24, 22.5), ch, 23, P.LETTER_INK)
    return item(paint, shadow=(7, 30, 44, 45))


# ------------------------------------------------------------------ word changers
def row(c, letters, lit=(), y=18, x0=5, gap=1.2):
    """A row of letter tiles (TW x TH); the tiles numbered in `lit` are yellow.
    Returns the tiles' centres."""
    xs = []
    for i, ch in enumerate(letters):
        x = x0 + i * (TW + gap)
        small_tile(c, x, y, ch, w=TW, h=TH, tile=LIT if i in lit else P.LETTER_TILE)
        xs.append(x + TW / 2)
    return xs


def arc_arrow(c, xa, xb, y, rise, col, width=1.8, head=4.0):
    """A curved arrow from xa to xb: over the tiles (rise < 0) or under them."""
    import math
    pts = []
    for k in range(9):
        t = k / 8
        pts.append((xa + (xb - xa) * t, y + rise * math.sin(math.pi * t)))
    arrow(c, pts, col, width, head)


def swap_first_last():
    """The first and the last tile change places: two arcs join only them."""
    def paint(c):
        xs = row(c, "ABC", lit=(0, 2))
        arc_arrow(c, xs[0] - 1, xs[2] + 0.5, 16.5, -9, MOVE[0])
        arc_arrow(c, xs[2] + 1, xs[0] - 0.5, 32.5, 9, MOVE[0])
    return item(paint, shadow=(6, 32, 44, 44))


def repeat(first):
    """The first (last) letter is copied to the front (end): the new yellow
    tile pops up above the row on that side, a + on it, so the two objects
    differ by their outline even at 48 pixels."""
    def paint(c):
        letters, new, src = ("AAB", 0, 1) if first else ("ABB", 2, 1)
        xs = []
        for i, ch in enumerate(letters):
            x = 5 + i * (TW + 1.2)
            y = 9 if i == new else 22
            small_tile(c, x, y, ch, w=TW, h=TH, tile=LIT if i == new else P.LETTER_TILE)
            xs.append(x + TW / 2)
        arc_arrow(c, xs[src], xs[new] + (-0.5 if first else 0.5), 21, -5, ADD[0])
        badge(c, xs[new] + (-1 if first else 1), 37.5, "+", ADD, r=5.5)
    return item(paint, shadow=(4, 32, 44, 45))


def remove(first):
    """The first (last) tile goes: yellow, crossed out, it drops below the
    row on that side, an arrow carrying it off."""
    def paint(c):
        gone = 0 if first else 2
        xs = []
        for i, ch in enumerate("ABC"):
            x = 5 + i * (TW + 1.2)
            y = 19 if i == gone else 11
            small_tile(c, x, y, ch, w=TW, h=TH, tile=LIT if i == gone else P.LETTER_TILE)
            xs.append(x + TW / 2)
        x = xs[gone]
        cross(c, x, 25.5, 5)
        arrow(c, [(x, 34), (x, 40.5)], REMOVE[0], 2.0, 4.0)
    return item(paint, shadow=(6, 28, 44, 44))


def side(front):
    """New letters go in front / at the end: a glowing empty place on that side
    and a green arrow dropping a letter into it."""
    def paint(c):
        slot = 0 if front else 2
        xs = row(c, " BC" if front else "AB ", lit=(slot,), y=22)
        x = xs[slot]
        c.rect((x - 3.5, 31, x + 3.5, 32.5), P.LETTER_INK, radius=0.5)
        # the falling letter
        small_tile(c, x - 4.5, 5, "?", w=9, h=9.5, tile=LIT)
        arrow(c, [(x, 15), (x, 20)], ADD[0], 2.0, 3.8)
        # the other side stays as it is: a short green bar marks the growing end
        c.rect((x - 6, 37.5, x + 6, 40), ADD[0], radius=1, line=0.8)
    return item(paint, shadow=(5, 32, 44, 44))


def swap_neighbours():
    """Two tiles side by side change places somewhere in the word: a big die
    ("at random") above, a tight turn joining two neighbours only (27's arcs
    span the whole word)."""
    def paint(c):
        xs = row(c, "ABC", lit=(1, 2), y=24)
        arc_arrow(c, xs[1] - 0.5, xs[2] + 0.5, 22.5, -6, MOVE[0], head=3.6)
        arc_arrow(c, xs[2] + 0.5, xs[1] - 0.5, 38.5, 5, MOVE[0], head=3.6)
        c.shaded("rect", (6, 4, 20, 18), P.SUIT_WHITE, radius=2.5, line=1.0, depth=1.2, rim=0.5)
        for (x, y) in ((9.5, 7.5), (13, 11), (16.5, 14.5)):
            c.ellipse((x - 1.4, y - 1.4, x + 1.4, y + 1.4), P.OUTLINE)
    return item(paint, shadow=(6, 32, 44, 45))


def eraser():
    """One letter somewhere is rubbed out: a red eraser on a yellow "?" tile."""
    def paint(c):
        row(c, "A?C", lit=(1,), y=25)
        c.shaded("polygon", [(25, 22), (34, 10), (42, 16.5), (33, 28.5)], REMOVE, line=1.0,
                 depth=1.5, rim=0.6)
        c.shaded("polygon", [(25, 22), (29, 16.7), (37, 23.2), (33, 28.5)], P.SUIT_WHITE,
                 line=0.8, depth=1, rim=0.4)
        for (x, y) in ((16, 19), (19.5, 15.5), (13, 14)):
            c.ellipse((x - 1.1, y - 1.1, x + 1.1, y + 1.1), REMOVE[2])
    return item(paint, shadow=(6, 32, 44, 45))


def hint():
    def paint(c):
        for a in range(200, 350, 30):
            p1 = D.polar(24, 20.5, 14.5, a)
            p2 = D.polar(24, 20.5, 17, a)
            c.line([p1, p2], P.YELLOW[0], 1.6)
        c.shaded("ellipse", (13, 6, 35, 29), P.YELLOW, line=1.0, depth=2.5, rim=1)
        c.shaded("rect", (18, 27, 30, 36), P.GREY, radius=2, line=0.9, depth=1, rim=0.4)
        c.line([(18.5, 30.5), (29.5, 30.5)], P.GREY[2], 0.7)
        c.line([(18.5, 33), (29.5, 33)], P.GREY[2], 0.7)
        c.shaded("ellipse", (21, 35, 27, 39), P.GREY, line=0.8, depth=0.8, rim=0)
        c.text((24, 17.5), "A", 12, P.ORANGE[2])
        c.highlight((16, 9, 21, 14), alpha=200)
    return item(paint, shadow=(12, 34, 38, 43))


# ------------------------------------------------------------------ score, time, lives, keys
def coin(good):
    def paint(c):
        t = P.YELLOW if good else (P.GREY[0], P.GREY[1], P.GREY[2])
        c.shaded("ellipse", (10, 5, 38, 33), t, line=1.0, depth=3, rim=1)
        c.ellipse((13.5, 8.5, 34.5, 29.5), D.mix(t[0], t[2], 0.35))
        c.ellipse((14.5, 9.5, 34.5, 29.5), t[0])
        c.shaded("polygon", D.star_points(24, 19.5, 7.5, 3.3), (t[1], P.WHITE, t[2]), line=0.6,
                 depth=0.8, rim=0)
        if not good:
            c.line([(16.5, 9), (22, 18), (19, 24), (24, 31.5)], P.OUTLINE, 1.2)
        label(c, 24, 39.5, "+10" if good else "-10", GOOD[2] if good else BAD[2], 10.5)
    return item(paint, shadow=(10, 28, 39, 39))


def clock(good):
    """Time +30 (blue clock) or -30 (purple clock), the amount written under it
    as on the coins."""
    def paint(c):
        frame = P.BLUE if good else P.PURPLE
        cx, cy, r = 24, 20, 13.5
        for x in (cx - 9, cx + 9):
            c.shaded("ellipse", (x - 4.5, cy - r - 2.5, x + 4.5, cy - r + 4.5), frame, line=0.9,
                     depth=1, rim=0.4)
        c.shaded("ellipse", (cx - r, cy - r, cx + r, cy + r), frame, line=1.0, depth=2.2, rim=1)
        c.shaded("ellipse", (cx - r + 3.5, cy - r + 3.5, cx + r - 3.5, cy + r - 3.5),
                 P.SUIT_WHITE, line=0.7, depth=1.2, rim=0)
        for a in range(0, 360, 30):
            c.line([D.polar(cx, cy, 8, a), D.polar(cx, cy, 9.3, a)], P.GREY[2], 0.7)
        c.line([(cx, cy), (cx, cy - 6.5)], P.OUTLINE, 1.3)
        c.line([(cx, cy), (cx + 4.5, cy + 2.5)], P.OUTLINE, 1.3)
        c.ellipse((cx - 1.3, cy - 1.3, cx + 1.3, cy + 1.3), P.RED[0])
        label(c, 24, 39.5, "+30" if good else "-30", GOOD[2] if good else BAD[2], 10.5)
    return item(paint, shadow=(10, 28, 38, 40))


def heart(good):
    def paint(c):
        pts = []
        import math
        for i in range(40):
            t = 2 * math.pi * i / 40
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            pts.append((24 + x * 1.0, 21 + y * 1.0))
        if good:
            c.shaded("polygon", pts, P.RED, line=1.0, depth=2.5, rim=1)
            c.highlight((13, 11, 19, 16), alpha=210)
            badge(c, 37, 36, "+", GOOD, r=7)
        else:
            left = [p for p in pts if p[0] <= 24] + [(24, 10), (21, 16), (26, 22), (22, 28),
                                                     (24, 36)]
            right = [p for p in pts if p[0] >= 24] + [(24, 36), (26, 28), (22, 22), (27, 16),
                                                      (24, 10)]
            c.shaded("polygon", [(x - 2.5, y + 1) for x, y in sorted(left, key=lambda p: 0)], BAD,
                     line=1.0, depth=2, rim=0.8)
            c.shaded("polygon", [(x + 2.5, y - 0.5) for x, y in right], BAD, line=1.0, depth=2,
                     rim=0.8)
            badge(c, 38, 38, "-", BAD, r=6)
    return item(paint, shadow=(8, 32, 40, 44))


def key():
    def paint(c):
        gold = P.YELLOW
        c.shaded("ellipse", (5, 8, 23, 26), gold, line=1.0, depth=2, rim=0.8)
        c.ellipse((10, 13, 18, 21), P.PLATE[0])
        c.shaded("rect", (20, 14.5, 43, 20), gold, radius=1.5, line=1.0, depth=1.2, rim=0.5)
        c.shaded("rect", (33, 19, 37, 27), gold, radius=1, line=0.9, depth=1, rim=0.3)
        c.shaded("rect", (39, 19, 43, 25), gold, radius=1, line=0.9, depth=1, rim=0.3)
        c.highlight((8, 10, 13, 14), alpha=220)
    out = item(paint, shadow=(6, 28, 44, 38))
    return out


# ------------------------------------------------------------------ powers
def snowflake():
    def paint(c):
        c.shaded("ellipse", (6, 5, 42, 41), (P.ICE[1], P.WHITE, P.ICE[0]), line=1.0, depth=2,
                 rim=1)
        for a in range(0, 180, 60):
            p1 = D.polar(24, 22, 15, a)
            p2 = D.polar(24, 22, 15, a + 180)
            c.line([p1, p2], P.BLUE[2], 2.6)
            c.line([p1, p2], P.WHITE, 1.2)
            for s in (1, -1):
                for r in (7, 11):
                    b = D.polar(24, 22, r * s, a)
                    for da in (40, -40):
                        e = D.polar(b[0], b[1], 4 * s, a + da)
                        c.line([b, e], P.BLUE[2], 1.0)
    return item(paint, shadow=(8, 30, 40, 44))


def shield():
    def paint(c):
        pts = [(24, 4), (40, 9), (39, 25), (24, 42), (9, 25), (8, 9)]
        c.shaded("polygon", pts, P.BLUE, line=1.0, depth=2.5, rim=1)
        c.polygon([(24, 8), (36, 12), (35, 24), (24, 37), (13, 24), (12, 12)], P.BLUE[1])
        c.polygon([(24, 9.5), (34.5, 13), (33.5, 23.5), (24, 35), (14.5, 23.5), (13.5, 13)],
                  P.BLUE[0])
        c.shaded("polygon", D.star_points(24, 21, 8.5, 3.7), P.YELLOW, line=0.8, depth=1,
                 rim=0.4)
    return item(paint, shadow=(10, 32, 40, 45))


def star_shot():
    """The same star the player's missile shows in flight."""
    def paint(c):
        for i, y in enumerate((16, 22, 28)):
            c.line([(5, y), (17 - abs(i - 1) * 3, y)], P.ORANGE[1], 2)
        c.shaded("polygon", D.star_points(29, 22, 14, 6.5), P.YELLOW, line=1.0, depth=2, rim=1)
        c.ellipse((25, 19, 27.5, 23), P.OUTLINE)
        c.ellipse((31, 19, 33.5, 23), P.OUTLINE)
        c.arc((25.5, 22, 33, 28), 20, 160, P.OUTLINE, 1.0)
    return item(paint, shadow=(10, 32, 44, 43))


def surprise():
    def paint(c):
        c.shaded("rect", (9, 18, 39, 42), P.PINK, radius=2, line=1.0, depth=2.5, rim=0.8)
        c.shaded("rect", (7, 13, 41, 20), P.PINK, radius=2, line=1.0, depth=1.2, rim=0.6)
        c.rect((21, 13.5, 27, 41.5), P.YELLOW[0])
        c.rect((22, 13.5, 23.5, 41.5), P.YELLOW[1])
        c.shaded("ellipse", (12, 5, 24, 15), P.YELLOW, line=0.9, depth=1, rim=0.4)
        c.shaded("ellipse", (24, 5, 36, 15), P.YELLOW, line=0.9, depth=1, rim=0.4)
        c.text((15, 32), "?", 13, P.WHITE, stroke=1.0, stroke_fill=P.PINK[2])
        c.text((33, 32), "?", 13, P.WHITE, stroke=1.0, stroke_fill=P.PINK[2])
    return item(paint, shadow=(8, 34, 42, 46))


def elephant_icon():
    """The drill: the little elephant drilling into a cracked chunk of brick."""
    def paint(c):
        brick = D.tones(D.mix(P.RED[0], P.BROWN[0], 0.45))
        mortar = (P.FLAGSTONE[1], P.WHITE, P.FLAGSTONE[2])
        # a broken-off chunk of wall: jagged top and right edge
        chunk = [(33, 12.5), (35.5, 10.5), (38, 12), (40.5, 10), (43, 13), (42, 18),
                 (43.5, 22), (42, 27), (43.5, 31), (42.5, 36), (33, 36)]
        m = c.shaded("polygon", chunk, mortar, line=1.0, depth=0, rim=0)
        rows = ((9, 17.3, (30, 38.8)), (18.3, 24.8, (26, 34.5, 43)), (25.8, 31.3, (30, 38.8)),
                (32.3, 36, (26, 34.5, 43)))
        for y0, y1, xs in rows:
            for x0 in xs:
                bm = D.mask_and(c.mask("rect", (x0, y0, x0 + 7.7, y1), radius=0.6), m)
                c.shade_mask(bm, brick, line=0, depth=0.9, rim=0)
        # the crack where the bit goes in, and chips flying off
        c.line([(34, 23.2), (36.5, 21.5), (38, 24.5), (40.5, 19.5), (43, 21)], P.OUTLINE, 1.1)
        c.line([(38, 24.5), (39.5, 28.5), (38.5, 33)], P.OUTLINE, 0.8)
        for (x, y, r) in ((34.5, 8, 1.5), (30, 31.5, 1.3), (30.5, 13, 1.0)):
            c.shaded("polygon", [(x - r, y - r * 0.5), (x + r * 0.6, y - r), (x + r, y + r * 0.6),
                                 (x - r * 0.4, y + r)], brick, line=0.6, depth=0.4, rim=0)
        s = 30 / EW
        draw_elephant(c, 4, 37 - EH * s, s, 0)
        arrow(c, [(7, 41.5), (28, 41.5)], P.ORANGE[0], 2.0, 4.2)
    return item(paint, shadow=(4, 33, 42, 44))


def moon():
    def paint(c):
        c.shaded("ellipse", (6, 5, 42, 41), P.NIGHT, line=1.0, depth=2.5, rim=1)
        m = c.mask("ellipse", (13, 10, 34, 31))
        m = D.mask_sub(m, c.mask("ellipse", (19.5, 7.5, 39, 26.5)))
        c.shade_mask(m, P.YELLOW, line=0.8, depth=1.5, rim=0.6)
        for (x, y, r) in ((32, 30, 2.4), (35, 15, 1.7), (13, 33, 1.5), (25, 36, 1.3)):
            c.polygon(D.star_points(x, y, r * 1.6, r * 0.6, n=4, rot=0), P.WHITE)
    return item(paint, shadow=(8, 32, 42, 45))


# ------------------------------------------------------------------ kept in place
def door():
    """A closed wooden door in a stone frame (it opens with a key)."""
    def paint(c):
        c.shaded("rect", (9, 5, 39, 43), P.GREY, radius=3, line=1.0, depth=2, rim=0.8)
        c.shaded("pieslice", ((11.5, 7, 36.5, 30), 180, 360), P.BROWN, line=0.8, depth=1.5,
                 rim=0.6)
        c.shaded("rect", (11.5, 18.2, 36.5, 43), P.BROWN, line=0.8, depth=1.5, rim=0.6)
        c.rect((12, 17.8, 36, 19.5), P.BROWN[0])
        for x in (18, 24, 30):
            c.line([(x, 10 if x == 24 else 12), (x, 42.5)], P.BROWN[2], 0.8)
        for y in (21, 36):
            c.shaded("rect", (12.5, y, 35.5, y + 2.6), P.GREY, line=0.6, depth=0.6, rim=0.3)
        c.shaded("ellipse", (19.5, 26, 28.5, 35), P.YELLOW, line=0.8, depth=1, rim=0.4)
        c.ellipse((22.6, 28.2, 25.4, 31), P.OUTLINE)
        c.polygon([(23.1, 29.5), (24.9, 29.5), (25.6, 33.2), (22.4, 33.2)], P.OUTLINE)
    return item(paint, shadow=(8, 38, 44, 46))


def barrier():
    def paint(c):
        for x in (11, 37):
            c.shaded("rect", (x - 2.2, 14, x + 2.2, 40), P.GREY, line=0.9, depth=1, rim=0.4)
            c.shaded("rect", (x - 4.5, 37, x + 4.5, 42), P.GREY, radius=1, line=0.9, depth=1,
                     rim=0.4)
        c.shaded("rect", (6, 15, 42, 23.5), P.SUIT_WHITE, radius=2, line=1.0, depth=1.5, rim=0.5)
        c.shaded("rect", (6, 26.5, 42, 33.5), P.SUIT_WHITE, radius=2, line=1.0, depth=1.5,
                 rim=0.5)
        red = c.mask("rect", (0, 0, 0, 0))
        for k in range(-1, 6):
            x = 6 + k * 8
            red = D.mask_or(red, c.mask("polygon", [(x, 23), (x + 4, 23), (x + 8, 15.5),
                                                    (x + 4, 15.5)]))
            red = D.mask_or(red, c.mask("polygon", [(x, 33), (x + 4, 33), (x + 7.5, 27),
                                                    (x + 3.5, 27)]))
        inside = D.mask_or(c.mask("rect", (6.7, 15.7, 41.3, 22.8), radius=1.5),
                           c.mask("rect", (6.7, 27.2, 41.3, 32.8), radius=1.5))
        c.fill_mask(D.mask_and(red, inside), P.RED[0])
        for x in (11, 37):
            c.shaded("ellipse", (x - 3.2, 8, x + 3.2, 14.5), P.ORANGE, line=0.8, depth=1, rim=0.4)
    return item(paint, shadow=(5, 36, 44, 45))


def exit_door():
    """The way out: an open golden archway full of light, a chequered finish
    flag standing in it. Open and bright where the door (49) is shut and brown."""
    def paint(c):
        gold = P.YELLOW
        arch = D.mask_or(c.mask("pieslice", ((7, 5.5, 41, 39.5), 180, 360)),
                         c.mask("rect", (7, 22, 41, 43)))
        hole = D.mask_or(c.mask("pieslice", ((13, 11.5, 35, 33.5), 180, 360)),
                         c.mask("rect", (13, 22, 35, 43)))
        c.shade_mask(D.mask_sub(arch, hole), gold, line=1.0, depth=2, rim=0.9)
        # the light inside: white at the heart, warm at the rim, with rays
        c.fill_mask(D.grow_mask(hole, c.s(0.8)), P.OUTLINE)
        c.fill_mask(hole, P.ORANGE[1])
        c.fill_mask(D.mask_and(hole, c.mask("ellipse", (14, 12, 34, 48))), P.YELLOW[1])
        for a in range(-160, -10, 25):
            p1, p2 = D.polar(24, 42, 4, a), D.polar(24, 42, 30, a)
            ray = D.mask_and(hole, c.mask("line", [p1, p2], width=2.2))
            c.fill_mask(ray, D.mix(P.YELLOW[1], P.WHITE, 0.5))
        c.fill_mask(D.mask_and(hole, c.mask("ellipse", (20, 30, 32, 50))), P.WHITE)
        # stones of the arch: a keystone and joints
        c.shaded("polygon", [(21, 5), (27, 5), (26, 12), (22, 12)], gold, line=0.8,
                 depth=1, rim=0.4)
        for a in (200, 235, 305, 340):
            c.line([D.polar(24, 22.5, 11.5, a), D.polar(24, 22.5, 16.5, a)], gold[2], 0.8)
        for y in (27, 35):
            c.line([(7.5, y), (12.5, y)], gold[2], 0.8)
            c.line([(35.5, y), (40.5, y)], gold[2], 0.8)
        # the finish flag
        c.shaded("rect", (16, 16, 18, 43), P.BROWN, radius=0.8, line=0.8, depth=0.6, rim=0)
        c.shaded("rect", (18, 17, 30, 26), (P.WHITE, P.WHITE, P.SUIT_WHITE[2]), line=0.9,
                 depth=0, rim=0)
        for i in range(4):
            for j in range(3):
                if (i + j) % 2 == 0:
                    c.rect((18 + i * 3, 17 + j * 3, 21 + i * 3, 20 + j * 3), P.OUTLINE)
        c.shaded("ellipse", (15.2, 14.2, 18.8, 17.6), gold, line=0.6, depth=0.5, rim=0)
        for (x, y) in ((8.5, 9), (39.5, 9)):
            c.polygon(D.star_points(x, y, 3.6, 1.3, n=4, rot=0), P.YELLOW[0], line=0.6)
    return item(paint, shadow=(6, 38, 44, 46))


def ground(paint, bg):
    """A decoration that is part of the floor: it fills the whole cell, flat,
    without the objects' plate, outline or shadow (nothing to pick up)."""
    c = D.Canvas(T, T, bg=bg + (255,))
    paint(c)
    return c.result().convert("RGB")


MUTED = 0.45     # how far the decorations' colours lean to grey


def muted(tones):
    return tuple(D.mix(t, P.GREY[0], MUTED) for t in tones)


def rug():
    """A woven mat lying on the floor, in faded colours."""
    base, lite, dk = muted(P.BROWN)
    red, ochre = muted(P.RED), muted(P.YELLOW)

    def paint(c):
        # woven rows
        for y in range(0, T, 3):
            c.rect((0, y, T, y + 1.2), D.mix(base, dk, 0.35))
        for y0 in (4, 40):
            c.rect((0, y0, T, y0 + 4), ochre[0])
            c.rect((0, y0 + 1.3, T, y0 + 2.7), red[2])
        # two zigzag bands and a diamond in the middle
        for y in (13, 35):
            c.line([(x, y + (2.5 if (x // 6) % 2 else -2.5)) for x in range(-3, T + 4, 6)],
                   red[0], 1.6)
        c.polygon([(24, 16), (32, 24), (24, 32), (16, 24)], red[0])
        c.polygon([(24, 19), (29, 24), (24, 29), (19, 24)], ochre[1])
        c.polygon([(24, 21.5), (26.5, 24), (24, 26.5), (21.5, 24)], red[2])
    return ground(paint, base)


def mosaic():
    """Small stone tiles set in the floor: a faded rosette."""
    grout = muted(P.GREY)[2]
    cols = [muted(t)[0] for t in (P.TEAL, P.BLUE, P.YELLOW, P.RED)]
    cream = D.mix(P.LETTER_TILE[0], P.GREY[0], MUTED)

    def paint(c):
        n, size = 8, T / 8
        rings = (cols[2], cols[3], cols[0], cream)
        for i in range(n):
            for j in range(n):
                ring = int(max(abs(i - 3.5), abs(j - 3.5)))
                col = cols[1] if ring == 2 and (i + j) % 2 else rings[ring]
                x, y = i * size, j * size
                c.rect((x + 0.5, y + 0.5, x + size - 0.5, y + size - 0.5), col, radius=0.8)
                c.rect((x + 0.9, y + 0.8, x + size - 0.9, y + 1.5), D.mix(col, P.WHITE, 0.25))
    return ground(paint, grout)


def bubbles():
    """Soap bubbles: they pop when touched and give nothing. Clear, pale,
    nothing about them says treasure."""
    rim = D.mix(P.GLASS[0], P.GREY[0], 0.3)

    def paint(c):
        for (x, y, r) in ((20, 22, 11), (34, 14, 6.5), (33, 33, 5)):
            c.ellipse((x - r - 0.8, y - r - 0.8, x + r + 0.8, y + r + 0.8), rim)
            c.ellipse((x - r, y - r, x + r, y + r), D.mix(P.PLATE[0], P.GLASS[1], 0.35))
            c.arc((x - r + 1.2, y - r + 1.2, x + r - 1.2, y + r - 1.2), 20, 110,
                  D.mix(P.PINK[1], P.PLATE[0], 0.3), 0.9)
            c.arc((x - r + 1.2, y - r + 1.2, x + r - 1.2, y + r - 1.2), 200, 260, P.WHITE, 1.0)
            c.highlight((x - r * 0.55, y - r * 0.6, x - r * 0.15, y - r * 0.2), alpha=230)
    return item(paint, shadow=(10, 34, 40, 42), line=False)


def cells():
    out = [letter(chr(65 + i)) for i in range(26)]
    out += [
        swap_first_last(),      # 27
        repeat(True),           # 28
        repeat(False),          # 29
        remove(True),           # 30
        remove(False),          # 31
        side(True),             # 32
        side(False),            # 33
        hint(),                 # 34
        coin(True),             # 35
        clock(True),            # 36
        snowflake(),            # 37
        shield(),               # 38
        star_shot(),            # 39
        eraser(),               # 40
        coin(False),            # 41
        swap_neighbours(),      # 42
        surprise(),             # 43
        elephant_icon(),        # 44
        clock(False),           # 45
        moon(),                 # 46
        heart(True),            # 47
        key(),                  # 48
        door(),                 # 49
        barrier(),              # 50
        exit_door(),            # 51
        rug(),                  # 52
        mosaic(),               # 53
        bubbles(),              # 54
        heart(False),           # 55
    ]
    assert len(out) == 55
    return out


def build(ctx):
    ctx.pack("vblx_obj", D.make_sheet(cells(), 11, T, T, bg=P.OUTLINE), T, T, 55)
