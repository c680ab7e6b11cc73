"""Heads of the eight playable characters, at any size and in three moods.

Used by the HUD indicators (40x40 icons: normal, pleased, hurt) and by the
title pictures. The heads copy the play sprites (play/characters.py): the
same colours, hats, hair, ears and helmet, the same eyes and cheeks, so a
child knows the character at once. Coordinates are in head units: the head
of a child is the circle of radius 13 round (0, 0), as in the 48x64 sprite;
(cx, cy, k) places and scales it on a draw.Canvas.

Moods: "normal" (the sprite's face), "pleased" (happy closed eyes, open
smile), "hurt" (squeezed eyes, a wobbly mouth, a tear).
"""
import math

from common import draw as D
from common import palette as P

NAMES = ("Robin", "Lila", "Max", "Zoe", "Kiko", "Nora", "Bruno", "Pip")


class Head:
    def __init__(self, canvas, cx, cy, k):
        self.c, self.cx, self.cy, self.k = canvas, cx, cy, k

    def p(self, x, y):
        return (self.cx + x * self.k, self.cy + y * self.k)

    def box(self, x0, y0, x1, y1):
        a, b = self.p(x0, y0)
        c, d = self.p(x1, y1)
        return (a, b, c, d)

    def geom(self, kind, g):
        if kind in ("ellipse", "rect"):
            return self.box(*g)
        return [self.p(x, y) for x, y in g]

    def sh(self, kind, g, tones, line=1.0, depth=2.0, rim=0.8, radius=0):
        k = self.k
        return self.c.shaded(kind, self.geom(kind, g), tones, radius=radius * k, line=line * k,
                             depth=depth * k, rim=rim * k)

    def fl(self, kind, g, col, line=0.0, radius=0, width=1.0):
        if kind == "line":
            self.c.line(self.geom(kind, g), col, width * self.k)
            return None
        return self.c.shape(kind, self.geom(kind, g), col, radius=radius * self.k, line=line * self.k)

    def mask(self, kind, g, radius=0):
        return self.c.mask(kind, self.geom(kind, g), radius=radius * self.k)

    def shade_mask(self, m, tones, line=1.0, depth=2.0, rim=0.8):
        k = self.k
        self.c.shade_mask(m, tones, line=line * k, depth=depth * k, rim=rim * k)

    def arc(self, box, a0, a1, col, width=1.0):
        self.c.arc(self.box(*box), a0, a1, col, width * self.k)


# ------------------------------------------------------------------ expressions

def eyes(h, y, spread, mood, w=3.6, ht=5.0):
    for i in (-1, 1):
        x = i * spread
        if mood == "pleased":
            # happy closed eyes: little upside-down U
            h.arc((x - w * 0.7, y - ht * 0.35, x + w * 0.7, y + ht * 0.55), 195, 345, P.OUTLINE, 1.3)
        elif mood == "hurt":
            # squeezed eyes: > <
            d = -i
            h.fl("line", [(x - d * w * 0.55, y - ht * 0.35), (x + d * w * 0.45, y),
                          (x - d * w * 0.55, y + ht * 0.35)], P.OUTLINE, width=1.2)
        else:
            h.fl("ellipse", (x - w / 2, y - ht / 2, x + w / 2, y + ht / 2), P.OUTLINE)
            h.c.ellipse(h.box(x - w / 2 + 0.6, y - ht / 2 + 0.6, x - w / 2 + 2.0, y - ht / 2 + 2.0),
                        P.WHITE)


def mouth(h, y, mood, cheeks=True, spread=8.5):
    if cheeks:
        for i in (-1, 1):
            a = 0.9 if mood == "pleased" else 0.0
            h.c.ellipse(h.box(i * spread - 2 - a, y - 1 - a * 0.5, i * spread + 2 + a, y + 1.5 + a * 0.5),
                        P.CHEEK)
    if mood == "pleased":
        h.c.shape("pieslice", (h.box(-3.6, y - 3.6, 3.6, y + 3.8), 0, 180), P.OUTLINE)
        h.c.shape("pieslice", (h.box(-2.2, y + 0.6, 2.2, y + 3.0), 180, 360), P.CHEEK)
    elif mood == "hurt":
        h.fl("line", [(-3.2, y + 2.2), (-1.6, y + 1.0), (0, y + 2.2), (1.6, y + 1.0), (3.2, y + 2.2)],
             P.OUTLINE, width=1.0)
    else:
        h.arc((-3, y - 2, 3, y + 3), 20, 160, P.OUTLINE, 1.0)


def tear(h, x, y):
    h.sh("polygon", [(x, y - 3.2), (x + 1.9, y + 0.4), (x, y + 2.2), (x - 1.9, y + 0.4)],
         P.GLASS, line=0.7, depth=0.6, rim=0.4)


def sparkle(c, x, y, r, col=None):
    c.polygon(D.star_points(x, y, r, r * 0.32, n=4, rot=0), col or P.YELLOW[1], line=0.8)


def human_face(h, mood, spread=5.2, ey=1.0, my=4.5):
    eyes(h, ey, spread, mood)
    mouth(h, my, mood)
    if mood == "hurt":
        tear(h, spread + 2.5, ey + 5)


# ------------------------------------------------------------------ the cast

def shoulders(h, tones, w=13, top=10):
    h.sh("ellipse", (-w, top, w, top + 20), tones, depth=2, rim=0.8)


def robin(h, mood):
    shoulders(h, P.RED)
    h.sh("ellipse", (-13, -12, 13, 12), P.SKIN)
    head = h.mask("ellipse", (-13.5, -12.5, 13.5, 12.5))
    fringe = [(-14, 5), (-12, -5), (-8, -3), (-3, -7), (2, -4), (7, -7), (11, -3), (14, 5),
              (15, -30), (-15, -30)]
    h.shade_mask(D.mask_and(head, h.mask("polygon", fringe)), P.HAIR_BROWN, line=0, depth=1.5)
    human_face(h, mood)
    dome = D.mask_and(h.mask("ellipse", (-13.5, -15, 13.5, 9)), h.mask("rect", (-20, -30, 20, -4)))
    h.shade_mask(dome, P.RED, line=0.8)
    h.sh("ellipse", (-12, -7.5, 12, -1.5), (P.RED[2], P.RED[0], P.OUTLINE), line=0.8, depth=1.2,
         rim=0.5)
    h.c.ellipse(h.box(-2, -13, 2, -9), P.WHITE)


def lila(h, mood):
    shoulders(h, P.PURPLE, w=12)
    for i in (-1, 1):
        h.sh("ellipse", (i * 14 - 4, 1, i * 14 + 4, 15), P.HAIR_DARK, depth=1.2, rim=0.5)
        h.sh("ellipse", (i * 14 - 3.5, -2.5, i * 14 + 3.5, 2), P.PINK, depth=1, rim=0.4)
    h.sh("ellipse", (-13, -12, 13, 12), P.SKIN_TAN)
    head = h.mask("ellipse", (-13.5, -12.5, 13.5, 12.5))
    fringe = [(-14, 9), (-12, -3), (-4, -4), (0, -8), (4, -4), (12, -3), (14, 9), (15, -30),
              (-15, -30)]
    h.shade_mask(D.mask_and(head, h.mask("polygon", fringe)), P.HAIR_DARK, line=0, depth=1.5)
    human_face(h, mood)


def max_(h, mood):
    shoulders(h, P.YELLOW, w=15)
    o = P.GREEN
    h.sh("rect", (-6, 12, 6, 24), o, radius=1.5, line=0.6, depth=1, rim=0)
    for i in (-1, 1):
        h.fl("line", [(i * 5, 14), (i * 11, 10)], o[0], width=2.0)
        h.c.ellipse(h.box(i * 4.5 - 1.1, 13, i * 4.5 + 1.1, 15.2), P.YELLOW[1])
    h.sh("ellipse", (-13, -12, 13, 12), P.SKIN)
    head = h.mask("ellipse", (-13.5, -12.5, 13.5, 12.5))
    fringe = [(-14, 5), (-12, -5), (-8, -3), (-3, -7), (2, -4), (7, -7), (11, -3), (14, 5),
              (15, -30), (-15, -30)]
    h.shade_mask(D.mask_and(head, h.mask("polygon", fringe)), P.HAIR_GINGER, line=0, depth=1.5)
    h.sh("polygon", [(-5, -11), (-2, -19), (1, -13), (5, -18), (6, -11)], P.HAIR_GINGER, depth=1,
         rim=0.5)
    human_face(h, mood)


def zoe(h, mood):
    shoulders(h, P.YELLOW, w=14)
    hood = [(-15, 3), (-13, -8), (-5, -15), (2, -19), (5, -15), (13, -8), (15, 3), (12, 13),
            (-12, 13)]
    h.sh("polygon", hood, P.YELLOW)
    h.sh("ellipse", (-10, -8, 10, 12), P.SKIN_DEEP, line=0.8, depth=1.5, rim=0.6)
    h.fl("polygon", [(-10, -1), (-6, -7), (0, -8.5), (6, -7), (10, -1), (6, -4), (0, -5), (-6, -4)],
         P.HAIR_DARK[0])
    eyes(h, 1, 4.6, mood)
    mouth(h, 4.8, mood, spread=7.2)
    if mood == "hurt":
        tear(h, 6.8, 5.5)


def kiko(h, mood):
    metal, body = P.GREY, P.TEAL
    h.sh("rect", (-11, 9, 11, 24), body, radius=3)
    h.sh("rect", (-3, 6, 3, 10), metal, line=0.5, depth=0.6, rim=0)
    h.sh("line", [(0, -13), (0, -8)], metal, line=1.0, depth=0.4, rim=0)
    h.sh("ellipse", (-2.8, -17, 2.8, -11.5), P.YELLOW, depth=0.8, rim=0.3)
    for i in (-1, 1):
        h.sh("ellipse", (i * 13.5 - 2.2, -4, i * 13.5 + 2.2, 4), metal, depth=0.6, rim=0)
    h.sh("rect", (-12.5, -9, 12.5, 8), body, radius=6)
    h.sh("rect", (-9.5, -6, 9.5, 5.5), P.NIGHT, radius=4, line=0.5, depth=1, rim=0)
    cyan = P.NEON_CYAN
    if mood == "pleased":
        for i in (-1, 1):
            h.arc((i * 4.5 - 2.4, -3.2, i * 4.5 + 2.4, 1.6), 195, 345, cyan, 1.4)
        h.c.shape("pieslice", (h.box(-3.4, -1, 3.4, 4.4), 0, 180), cyan)
    elif mood == "hurt":
        for i in (-1, 1):
            x = i * 4.5
            h.fl("line", [(x - 1.8, -3.2), (x + 1.8, 0.4)], P.NEON_PINK, width=1.3)
            h.fl("line", [(x + 1.8, -3.2), (x - 1.8, 0.4)], P.NEON_PINK, width=1.3)
        h.fl("line", [(-3, 3.2), (-1.5, 2.0), (0, 3.2), (1.5, 2.0), (3, 3.2)], P.NEON_PINK,
             width=1.0)
    else:
        for i in (-1, 1):
            h.c.rect(h.box(i * 4.5 - 2, -3.5, i * 4.5 + 2, 1.5), cyan, radius=1 * h.k)
        h.arc((-3, -1.5, 3, 4), 20, 160, cyan, 1.0)


def nora(h, mood):
    shoulders(h, P.SUIT_WHITE, w=13)
    # the bubble's inside, then her head, then the rim and gloss
    glass = h.mask("ellipse", (-16, -17, 16, 15))
    h.c.fill_mask(D.grow_mask(glass, h.c.s(1.0 * h.k)), P.OUTLINE)
    h.c.fill_mask(glass, P.GLASS[1])
    h.sh("ellipse", (-11, -11, 11, 11), P.SKIN_TAN)
    head = h.mask("ellipse", (-11.5, -11.5, 11.5, 11.5))
    fringe = [(-12, 4), (-10, -4), (-6, -2), (-2, -6), (2, -3), (6, -6), (9, -2), (12, 4),
              (13, -30), (-13, -30)]
    h.shade_mask(D.mask_and(head, h.mask("polygon", fringe)), P.HAIR_BROWN, line=0, depth=1.5)
    eyes(h, 1, 4.4, mood, w=3.3, ht=4.6)
    mouth(h, 4.4, mood, spread=7.2)
    if mood == "hurt":
        tear(h, 6.6, 5.8)
    inner = h.mask("ellipse", (-14.8, -15.8, 14.8, 13.8))
    ring = D.mask_sub(glass, inner)
    h.c.fill_mask(ring, P.SUIT_WHITE[1])
    h.c.fill_mask(D.mask_sub(ring, D.shift_mask(glass, -h.c.s(1.2 * h.k), -h.c.s(1.2 * h.k))),
                  P.SUIT_WHITE[2])
    h.c.fill_mask(inner.point(lambda v: v * 40 // 255), P.GLASS[1])
    h.c.highlight(h.box(-12, -13, -6, -8), alpha=200)
    h.c.highlight(h.box(-13, -7, -11, -3), alpha=160)
    h.sh("rect", (-12, 10, 12, 16), P.BLUE, radius=2.5, line=0.8, depth=1, rim=0.4)
    h.sh("rect", (-1, -22, 1, -16), P.GREY, line=0.6, depth=0.5, rim=0)
    h.sh("ellipse", (-2.2, -23.5, 2.2, -19.5), P.RED, line=0.6, depth=0.8, rim=0.3)


def bruno(h, mood):
    fur = P.BROWN
    pale = (P.BROWN[1], P.SKIN[1], P.BROWN[0])
    h.sh("ellipse", (-12, 10, 12, 30), fur)
    h.sh("rect", (-10, 9, 10, 14), P.ORANGE, radius=2.5, depth=1, rim=0.4)
    for i in (-1, 1):
        h.sh("ellipse", (i * 10 - 5, -14, i * 10 + 5, -4), fur, depth=1.2, rim=0.5)
        h.c.ellipse(h.box(i * 10 - 2.5, -11.5, i * 10 + 2.5, -6.5), pale[0])
    h.sh("ellipse", (-13, -12, 13, 12), fur)
    h.sh("ellipse", (-6, 1, 6, 10), pale, line=0, depth=1, rim=0)
    eyes(h, -2, 5.5, mood, w=3.2, ht=4.2)
    h.sh("ellipse", (-2.5, 1.5, 2.5, 4.5), (P.OUTLINE, P.GREY[0], P.OUTLINE), line=0, depth=0,
         rim=0.4)
    if mood == "pleased":
        h.c.shape("pieslice", (h.box(-3, 3.5, 3, 9), 0, 180), P.OUTLINE)
    elif mood == "hurt":
        h.fl("line", [(-3, 8), (-1.5, 7), (0, 8), (1.5, 7), (3, 8)], P.OUTLINE, width=1.0)
        tear(h, 8.5, 3)
    else:
        h.arc((-2.5, 3, 2.5, 8), 20, 160, P.OUTLINE, 1.0)


def pip(h, mood):
    body = P.PENGUIN
    m = h.mask("ellipse", (-14, -13, 14, 35))
    h.shade_mask(m, body, depth=2.2, rim=0.9)
    bel = D.mask_or(h.mask("ellipse", (-10, -4, 10, 34)), h.mask("ellipse", (-9, -8, 9, 8)))
    h.shade_mask(D.mask_and(bel, m), P.SUIT_WHITE, line=0, depth=1.5, rim=0)
    eyes(h, 0, 4.5, mood, w=3.2, ht=4.4)
    for i in (-1, 1):
        h.c.ellipse(h.box(i * 7 - 1.6, 4, i * 7 + 1.6, 6), P.CHEEK)
    if mood == "pleased":
        h.sh("polygon", [(-3.4, 3.6), (3.4, 3.6), (0, 6.5)], P.ORANGE, line=0.6, depth=0.8, rim=0.3)
        h.sh("polygon", [(-2.6, 6.9), (2.6, 6.9), (0, 9.2)], P.ORANGE, line=0.6, depth=0.5, rim=0)
    else:
        h.sh("polygon", [(-3, 4), (3, 4), (0, 8.5)], P.ORANGE, line=0.6, depth=0.8, rim=0.3)
    if mood == "hurt":
        tear(h, 7.5, 5)
    hm = D.mask_and(h.mask("ellipse", (-11, -15, 11, 5)), h.mask("rect", (-20, -30, 20, -7.5)))
    h.shade_mask(hm, P.SKY, line=0.8, depth=1.5, rim=0.6)
    h.sh("rect", (-11, -10, 11, -6), P.RED, radius=2, line=0.7, depth=1, rim=0.3)
    h.sh("ellipse", (-3, -19, 3, -13), P.RED, line=0.7, depth=1, rim=0.4)


DRAW = (robin, lila, max_, zoe, kiko, nora, bruno, pip)


def head(canvas, who, cx, cy, k, mood="normal"):
    """Draws character `who` (1-8) with its head centre at (cx, cy), scale k."""
    DRAW[who - 1](Head(canvas, cx, cy, k), mood)


# Scale and head-centre height (in 40-px icon units) so hats, tufts,
# antennas and bobbles stay inside a square icon.
FIT = {1: (1.05, 21.6), 2: (1.05, 21.6), 3: (1.03, 22.6), 4: (1.03, 22.6), 5: (1.05, 22.0),
       6: (0.95, 24.4), 7: (1.05, 21.6), 8: (1.03, 22.6)}


def icon(who, size=40, mood="normal"):
    """A square portrait icon (draw.Canvas, soft edges): head and shoulders."""
    c = D.Canvas(size, size)
    k, cy = FIT[who]
    u = size / 40.0
    head(c, who, size / 2, cy * u, k * u, mood)
    return c


def mood_marks(c, size, mood, who=1):
    """Sparkles round a pleased head; a bump star over a hurt one."""
    s = size / 40.0
    if mood == "pleased":
        sparkle(c, 5 * s, 8 * s, 4.2 * s)
        sparkle(c, 35 * s, 6 * s, 3.4 * s)
        sparkle(c, 36 * s, 30 * s, 2.8 * s, P.WHITE)
    elif mood == "hurt":
        pts = D.star_points(34 * s, 7 * s, 5 * s, 2.2 * s, n=5, rot=-70)
        c.polygon(pts, P.YELLOW[0], line=0.8)
        for a in (200, 250):
            x = 34 * s + math.cos(math.radians(a)) * 8 * s
            y = 7 * s + math.sin(math.radians(a)) * 8 * s
            c.ellipse((x - 1 * s, y - 1 * s, x + 1 * s, y + 1 * s), P.YELLOW[1], line=0.6)
