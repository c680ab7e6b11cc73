"""vblx_finniveau: the end-of-level pictures, 20 cells 128x96, keyed.

 1      the trophy of a new best time: a gold cup with a stopwatch
 2-13   a won level (one is picked at random): fireworks, balloons, a present,
        a rainbow, a smiling star, a party popper, a rocket, two of the cast
        cheering, a crown, a cake, a smiling sun, a rosette
 14-20  a lost level or the time ran out, gentle and never scary: a little
        rain cloud, an empty hourglass, a sleepy alarm clock, a drooping
        flower, a balloon drifting away, a slow snail, one of the cast with a tear
"""
import math

from common import draw as D
from common import faces as F
from common import palette as P
from menus import _kit as M

W, H = 128, 96
CONFETTI = (P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.TEAL, P.BLUE, P.PURPLE, P.PINK)


def confetti(c, seed, n=14, box=(4, 4, W - 4, H - 4), avoid=None):
    r = D.rng(seed)
    for i in range(n):
        x, y = r.uniform(box[0], box[2]), r.uniform(box[1], box[3])
        if avoid and avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        a = r.uniform(0, math.pi)
        dx, dy = 3 * math.cos(a), 3 * math.sin(a)
        col = CONFETTI[i % len(CONFETTI)][0]
        c.line([(x - dx, y - dy), (x + dx, y + dy)], P.OUTLINE, 3.4)
        c.line([(x - dx, y - dy), (x + dx, y + dy)], col, 1.8)


def smile(c, cx, cy, s, happy=True):
    """Two eyes and a mouth (happy: a wide smile; else a small wobbly one)."""
    for dx in (-s, s):
        c.ellipse((cx + dx - s * 0.32, cy - s * 0.55, cx + dx + s * 0.32, cy + s * 0.25), P.OUTLINE)
        c.ellipse((cx + dx - s * 0.2, cy - s * 0.45, cx + dx + s * 0.02, cy - s * 0.2), P.WHITE)
    if happy:
        c.shape("pieslice", ((cx - s * 0.8, cy - s * 0.2, cx + s * 0.8, cy + s * 1.2), 0, 180),
                P.RED[2], line=0.8)
    else:
        c.arc((cx - s * 0.6, cy + s * 0.55, cx + s * 0.6, cy + s * 1.3), 200, 340, P.OUTLINE,
              width=max(1.2, s * 0.18))
    c.ellipse((cx - s * 1.9, cy + s * 0.3, cx - s * 1.2, cy + s * 0.8), P.CHEEK)
    c.ellipse((cx + s * 1.2, cy + s * 0.3, cx + s * 1.9, cy + s * 0.8), P.CHEEK)


def cup(c, cx, top, s=1.0, tones=P.YELLOW):
    def p(x, y):
        return (cx + x * s, top + y * s)
    for sd in (-1, 1):
        c.arc((cx + sd * 22 * s - 9 * s, top + 4 * s, cx + sd * 22 * s + 9 * s, top + 26 * s),
              0, 360, P.OUTLINE, width=6 * s)
        c.arc((cx + sd * 22 * s - 8 * s, top + 5 * s, cx + sd * 22 * s + 8 * s, top + 25 * s),
              0, 360, tones[2], width=3.6 * s)
    c.shaded("polygon", [p(-24, 0), p(24, 0), p(20, 24), p(7, 38), p(-7, 38), p(-20, 24)],
             tones, line=1.5, depth=3.0, rim=1.5)
    c.shaded("rect", (*p(-4, 37), *p(4, 50)), tones, line=1.2, depth=1.5, rim=0.7)
    c.shaded("rect", (*p(-17, 49), *p(17, 57)), P.BROWN, radius=2, line=1.2, depth=1.5, rim=0.8)
    c.shaded("rect", (*p(-22, 56), *p(22, 66)), P.BROWN, radius=2.5, line=1.2, depth=2.0, rim=0.8)
    c.rect((*p(-10, 59), *p(10, 63)), P.YELLOW[1], radius=1)


# ---------------------------------------------------------------- trophy
def trophy(c):
    # The screen writes the new-best line across the top of this cell (the
    # cell stands 10 pixels under the line's top): the top 22 rows stay clear.
    cup(c, 56, 26, 1.0)
    M.star(c, 56, 43, 8.5, P.ORANGE, line=1.0)
    # the stopwatch of the best time, leaning on the cup
    cx, cy, r = 100, 68, 16
    c.shaded("rect", (cx - 4, cy - r - 7, cx + 4, cy - r + 1), P.GREY, radius=1.5, line=1.0,
             depth=1.0, rim=0.5)
    c.shaded("ellipse", (cx - r, cy - r, cx + r, cy + r), P.TEAL, line=1.2, depth=2.0, rim=1.0)
    c.shaded("ellipse", (cx - r + 4, cy - r + 4, cx + r - 4, cy + r - 4),
             (P.WHITE, P.WHITE, P.SNOW[2]), line=0.8, depth=1.0, rim=0)
    c.line([(cx, cy), (cx, cy - 9)], P.OUTLINE, 2.0)
    c.line([(cx, cy), (cx + 7, cy + 2)], P.RED[0], 2.0)
    c.ellipse((cx - 2, cy - 2, cx + 2, cy + 2), P.OUTLINE)
    for x, y, r2 in ((14, 36, 4.5), (22, 86, 4), (84, 30, 4)):
        c.polygon(D.star_points(x, y, r2, r2 * 0.35, n=4, rot=0), P.YELLOW[1], line=0.8)


# ---------------------------------------------------------------- won
def fireworks(c):
    for (cx, cy, r, t), seed in zip(((40, 36, 26, P.PINK), (90, 30, 22, P.TEAL),
                                     (78, 70, 16, P.YELLOW)), range(3)):
        for i in range(12):
            a = i * 30 + seed * 11
            x0, y0 = D.polar(cx, cy, r * 0.35, a)
            x1, y1 = D.polar(cx, cy, r, a)
            c.line([(x0, y0), (x1, y1)], P.OUTLINE, 4.2)
            c.line([(x0, y0), (x1, y1)], t[0], 2.4)
            c.ellipse((x1 - 2.4, y1 - 2.4, x1 + 2.4, y1 + 2.4), t[1], line=0.8)
        M.star(c, cx, cy, r * 0.28, P.YELLOW, line=0.8)
    # the trails going up
    c.line([(40, 94), (40, 66)], P.ORANGE[0], 1.6)


def balloons(c):
    for (cx, cy, t) in ((40, 34, P.RED), (86, 30, P.BLUE), (63, 22, P.YELLOW), (64, 50, P.GREEN)):
        c.line([(cx, cy + 18), (64, 90)], P.OUTLINE, 1.3)
    for (cx, cy, t) in ((40, 34, P.RED), (86, 30, P.BLUE), (63, 22, P.YELLOW), (64, 50, P.GREEN)):
        c.shaded("ellipse", (cx - 14, cy - 18, cx + 14, cy + 17), t, line=1.2, depth=2.5, rim=1.2)
        c.polygon([(cx - 3, cy + 20), (cx, cy + 16), (cx + 3, cy + 20)], t[2], line=0.8)
        c.highlight((cx - 9, cy - 12, cx - 3, cy - 4), P.WHITE, 180)
    c.shaded("polygon", [(58, 86), (70, 86), (64, 92)], P.PINK, line=0.8, depth=0.8, rim=0)


def present(c):
    c.shaded("rect", (30, 42, 98, 90), P.PURPLE, radius=3, line=1.5, depth=3, rim=1.2)
    c.shaded("rect", (26, 32, 102, 46), P.PURPLE, radius=3, line=1.5, depth=2, rim=1.2)
    c.shaded("rect", (58, 32, 70, 90), P.YELLOW, line=1.2, depth=1.5, rim=0.8)
    for sd in (-1, 1):
        c.shaded("ellipse", (64 + sd * 4 - 14 + sd * 8, 12, 64 + sd * 4 + 14 + sd * 8, 34),
                 P.YELLOW, line=1.2, depth=2, rim=1.0)
        c.ellipse((64 + sd * 12 - 5, 19, 64 + sd * 12 + 5, 27), P.YELLOW[2])
    c.shaded("ellipse", (57, 22, 71, 36), P.ORANGE, line=1.2, depth=1.5, rim=0.8)
    for x, y in ((38, 60), (88, 72), (44, 80), (82, 54)):
        c.ellipse((x - 3, y - 3, x + 3, y + 3), P.PINK[1])
    confetti(c, 4, 8, (4, 4, W - 4, 30), avoid=(34, 8, 94, 40))


def rainbow(c):
    cols = (P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE)
    for i, t in enumerate(cols):
        r = 54 - i * 6
        c.arc((64 - r, 84 - r, 64 + r, 84 + r), 180, 360, P.OUTLINE, width=7.4)
    for i, t in enumerate(cols):
        r = 54 - i * 6 - 0.5
        c.arc((64 - r, 84 - r, 64 + r, 84 + r), 181, 359, t[0], width=5.2)
    for cx in (18, 110):
        for dx, dy, rr in ((-8, 0, 9), (0, -5, 11), (9, 0, 9)):
            c.shaded("ellipse", (cx + dx - rr, 80 + dy - rr, cx + dx + rr, 80 + dy + rr),
                     (P.WHITE, P.WHITE, P.SNOW[2]), line=1.2, depth=1.5, rim=0)
    c.shaded("ellipse", (52, 6, 76, 30), P.YELLOW, line=1.2, depth=2, rim=1)
    smile(c, 64, 17, 3.2)


def star_face(c):
    for i in range(8):
        a = i * 45 + 22
        x0, y0 = D.polar(64, 50, 40, a)
        x1, y1 = D.polar(64, 50, 47, a)
        c.line([(x0, y0), (x1, y1)], P.YELLOW[1], 2.2)
    M.star(c, 64, 51, 42, P.YELLOW, line=1.5)
    smile(c, 64, 50, 6)


def popper(c):
    # a striped cone pointing down-left, confetti spraying up-right
    c.shaded("polygon", [(16, 88), (40, 46), (58, 64)], P.BLUE, line=1.5, depth=2.5, rim=1.2)
    for t in (0.35, 0.65):
        a = (16 + (40 - 16) * t, 88 + (46 - 88) * t)
        b = (16 + (58 - 16) * t, 88 + (64 - 88) * t)
        c.line([a, b], P.YELLOW[0], 3.0)
    c.shaded("ellipse", (36, 44, 60, 66), P.YELLOW, line=1.2, depth=1.5, rim=0.8)
    confetti(c, 7, 22, (54, 4, 124, 60))
    for x, y, r in ((82, 20, 6), (108, 46, 5), (70, 36, 4)):
        M.star(c, x, y, r, CONFETTI[(x + y) % 8], line=0.8)
    for x, y, t in ((100, 16, P.PINK), (116, 28, P.GREEN), (90, 52, P.ORANGE)):
        c.shaded("ellipse", (x - 4, y - 4, x + 4, y + 4), t, line=0.8, depth=0.8, rim=0.5)


def rocket(c):
    # flame and puffs under it
    for dx, dy, rr in ((-14, 86, 8), (0, 89, 9), (14, 86, 8), (-26, 90, 6), (26, 90, 6)):
        c.shaded("ellipse", (64 + dx - rr, dy - rr, 64 + dx + rr, dy + rr),
                 (P.WHITE, P.WHITE, P.SNOW[2]), line=1.0, depth=1.5, rim=0)
    c.shaded("polygon", [(56, 66), (72, 66), (64, 86)], P.ORANGE, line=1.2, depth=1.5, rim=1)
    c.polygon([(60, 67), (68, 67), (64, 78)], P.YELLOW[1])
    for sd in (-1, 1):
        c.shaded("polygon", [(64 + sd * 10, 46), (64 + sd * 22, 66), (64 + sd * 22, 72),
                             (64 + sd * 8, 66)], P.RED, line=1.2, depth=1.5, rim=0.8)
    m = c.mask("ellipse", (50, 4, 78, 72))
    m = D.mask_and(m, c.mask("rect", (40, 0, 90, 68)))
    c.shade_mask(m, (P.WHITE, P.WHITE, P.GREY[1]), line=1.5, depth=3, rim=0)
    m = D.mask_and(c.mask("ellipse", (50, 4, 78, 72)), c.mask("rect", (40, 0, 90, 20)))
    c.shade_mask(m, P.RED, line=1.2, depth=1.5, rim=0.8)
    c.shaded("ellipse", (57, 28, 71, 42), P.BLUE, line=1.5, depth=1.5, rim=0)
    c.highlight((59, 30, 64, 35), P.WHITE, 200)
    for x, y, r in ((22, 20, 5), (104, 14, 4), (100, 50, 3.5), (26, 52, 3)):
        c.polygon(D.star_points(x, y, r, r * 0.35, n=4, rot=0), P.YELLOW[1], line=0.8)


def cheering(c, pair, seed):
    confetti(c, seed, 12, (4, 2, W - 4, 30))
    for who, cx in zip(pair, (40, 88)):
        F.head(c, who, cx, 56, 1.4, "pleased")
    for x, y in ((14, 44), (114, 44)):
        F.sparkle(c, x, y, 5)


def crown(c):
    pts = [(22, 80), (18, 30), (42, 54), (64, 18), (86, 54), (110, 30), (106, 80)]
    c.shaded("polygon", pts, P.YELLOW, line=1.5, depth=3, rim=1.5)
    c.shaded("rect", (20, 72, 108, 86), P.ORANGE, radius=3, line=1.5, depth=2, rim=1)
    for x, y, t in ((18, 28, P.RED), (64, 16, P.BLUE), (110, 28, P.GREEN)):
        c.shaded("ellipse", (x - 6, y - 6, x + 6, y + 6), t, line=1.0, depth=1.5, rim=0.8)
    for x, t in ((40, P.RED), (64, P.TEAL), (88, P.PURPLE)):
        c.shaded("polygon", [(x, 72), (x + 6, 79), (x, 86), (x - 6, 79)], t, line=1.0, depth=1.2,
                 rim=0.6)
    for x, y, r in ((10, 10, 5), (120, 10, 5), (64, 46, 4)):
        c.polygon(D.star_points(x, y, r, r * 0.35, n=4, rot=0), P.WHITE, line=0.8)


def cake(c):
    c.shaded("ellipse", (14, 78, 114, 94), (P.WHITE, P.WHITE, P.SNOW[2]), line=1.2, depth=2, rim=0)
    c.shaded("rect", (24, 52, 104, 86), P.PINK, radius=6, line=1.5, depth=3, rim=1.2)
    c.shaded("rect", (34, 30, 94, 56), P.BROWN, radius=6, line=1.5, depth=2.5, rim=1.2)
    # icing drips
    m = c.mask("rect", (33, 29, 95, 38), radius=5)
    for x in (40, 54, 68, 82):
        m = D.mask_or(m, c.mask("ellipse", (x - 4, 32, x + 4, 45)))
    c.shade_mask(m, (P.CREAM, P.WHITE, P.LETTER_TILE[2]), line=1.0, depth=1.2, rim=0)
    for x, t in ((34, P.RED), (52, P.YELLOW), (70, P.TEAL), (90, P.PURPLE)):
        c.ellipse((x - 3, 66, x + 3, 72), t[0], line=0.8)
    c.shaded("rect", (60, 12, 68, 31), P.BLUE, radius=1.5, line=1.0, depth=1.0, rim=0.6)
    c.shaded("polygon", [(64, 0.5), (70, 9), (64, 13), (58, 9)], P.ORANGE, line=1.0, depth=1,
             rim=0.8)
    c.polygon([(64, 5), (66.5, 9), (64, 11), (61.5, 9)], P.YELLOW[1])


def sun(c):
    for i in range(12):
        a = i * 30
        pts = [D.polar(64, 48, 30, a - 9), D.polar(64, 48, 46 if i % 2 else 42, a),
               D.polar(64, 48, 30, a + 9)]
        c.shaded("polygon", [(x, min(max(y, 1.5), H - 1.5)) for x, y in pts], P.ORANGE, line=1.2,
                 depth=1.2, rim=0.8)
    c.shaded("ellipse", (30, 14, 98, 82), P.YELLOW, line=1.5, depth=3, rim=1.5)
    # sunglasses: a cool win
    for dx in (-12, 12):
        c.shaded("ellipse", (64 + dx - 10, 34, 64 + dx + 10, 50), P.PENGUIN, line=1.0, depth=1.5,
                 rim=0)
        c.highlight((64 + dx - 7, 36, 64 + dx - 2, 41), P.WHITE, 170)
    c.line([(56, 40), (72, 40)], P.OUTLINE, 2.0)
    c.shape("pieslice", ((50, 50, 78, 70), 0, 180), P.RED[2], line=1.0)
    c.ellipse((38, 52, 46, 58), P.CHEEK)
    c.ellipse((82, 52, 90, 58), P.CHEEK)


def rosette(c):
    for sd, t in ((-1, P.BLUE), (1, P.RED)):
        c.shaded("polygon", [(64 + sd * 4, 56), (64 + sd * 22, 92), (64 + sd * 14, 86),
                             (64 + sd * 8, 94), (64 + sd * 2 - sd * 10, 58)], t, line=1.2,
                 depth=1.5, rim=0.6)
    pts = []
    for i in range(32):
        r = 36 if i % 2 == 0 else 31
        pts.append(D.polar(64, 40, r, i * 360 / 32))
    c.shaded("polygon", pts, P.GREEN, line=1.5, depth=2.5, rim=1.2)
    c.shaded("ellipse", (40, 16, 88, 64), P.YELLOW, line=1.2, depth=2.5, rim=1.2)
    M.star(c, 64, 41, 16, P.ORANGE, line=1.0)


# ---------------------------------------------------------------- lost
def rain_cloud(c):
    for x, y in ((40, 74), (60, 82), (80, 74), (98, 84), (50, 92)):
        c.shaded("polygon", [(x, y - 8), (x + 4, y), (x, y + 4), (x - 4, y)], P.BLUE, line=1.0,
                 depth=1.2, rim=0.6)
    m = None
    for dx, dy, rr in ((-26, 10, 16), (-6, -4, 22), (18, 2, 19), (34, 14, 13), (0, 16, 18)):
        e = c.mask("ellipse", (64 + dx - rr, 40 + dy - rr, 64 + dx + rr, 40 + dy + rr))
        m = e if m is None else D.mask_or(m, e)
    c.shade_mask(m, P.GREY, line=1.5, depth=3, rim=1.5)
    smile(c, 62, 44, 5, happy=False)


def hourglass(c):
    c.shaded("rect", (34, 6, 94, 16), P.BROWN, radius=3, line=1.5, depth=2, rim=1)
    c.shaded("rect", (34, 80, 94, 90), P.BROWN, radius=3, line=1.5, depth=2, rim=1)
    glass = [(42, 16), (86, 16), (86, 22), (68, 46), (68, 50), (86, 74), (86, 80), (42, 80),
             (42, 74), (60, 50), (60, 46), (42, 22)]
    c.shaded("polygon", glass, P.GLASS, line=1.5, depth=2, rim=1.2)
    # all the sand has run down
    c.shaded("polygon", [(46, 79), (64, 62), (82, 79)], P.PATH, line=0, depth=1.5, rim=0.8)
    c.highlight((46, 20, 52, 34), P.WHITE, 160)
    smile(c, 64, 30, 3.6, happy=False)
    for x in (36, 92):
        c.shaded("rect", (x - 3, 16, x + 3, 80), P.BROWN, line=1.0, depth=1.0, rim=0.5)


def alarm_clock(c):
    for sd in (-1, 1):
        c.shaded("ellipse", (64 + sd * 24 - 11, 6, 64 + sd * 24 + 11, 26), P.RED, line=1.2,
                 depth=1.5, rim=0.8)
        c.shaded("rect", (64 + sd * 22 - 3, 80, 64 + sd * 22 + 3, 92), P.GREY, line=1.0, depth=1,
                 rim=0)
    c.shaded("ellipse", (28, 14, 100, 86), P.RED, line=1.5, depth=3, rim=1.5)
    c.shaded("ellipse", (36, 22, 92, 78), (P.WHITE, P.WHITE, P.SNOW[2]), line=1.2, depth=1.5, rim=0)
    # sleepy closed eyes and a small "o" mouth
    for dx in (-10, 10):
        c.arc((64 + dx - 6, 36, 64 + dx + 6, 46), 20, 160, P.OUTLINE, width=2.0)
    c.ellipse((60, 58, 68, 66), P.RED[2], line=1.0)
    c.line([(64, 50), (64, 40)], P.NAVY, 1.6)
    c.line([(64, 50), (72, 50)], P.NAVY, 1.6)
    for (x, y, s) in ((104, 22, 9), (114, 10, 7)):
        c.text((x, y), "z", s, P.BLUE[1], stroke=0.8)


def drooping_flower(c):
    c.shaded("polygon", [(44, 66), (84, 66), (78, 92), (50, 92)], P.ORANGE, line=1.5, depth=2.5,
             rim=1.2)
    c.shaded("rect", (40, 62, 88, 70), P.ORANGE, radius=2, line=1.5, depth=1.5, rim=1)
    c.line([(64, 64), (66, 40), (76, 26), (88, 28)], P.OUTLINE, 4.6)
    c.line([(64, 64), (66, 40), (76, 26), (88, 28)], P.HEDGE[0], 2.6)
    c.shaded("ellipse", (50, 42, 66, 52), P.HEDGE, line=1.0, depth=1.2, rim=0.5)
    cx, cy = 92, 38
    for i in range(6):
        x, y = D.polar(cx, cy, 9, i * 60 + 30)
        c.shaded("ellipse", (x - 7, y - 7, x + 7, y + 7), P.PINK, line=1.0, depth=1.2, rim=0.6)
    c.shaded("ellipse", (cx - 7, cy - 7, cx + 7, cy + 7), P.YELLOW, line=1.0, depth=1.2, rim=0.6)
    smile(c, cx, cy - 1, 2.2, happy=False)
    # one petal has fallen
    c.shaded("ellipse", (100, 80, 112, 88), P.PINK, line=1.0, depth=1.0, rim=0.5)


def lost_balloon(c):
    c.line([(84, 46), (90, 60), (84, 74), (92, 88)], P.OUTLINE, 1.4)
    c.shaded("ellipse", (68, 8, 100, 48), P.PURPLE, line=1.5, depth=2.5, rim=1.2)
    c.highlight((74, 14, 81, 24), P.WHITE, 180)
    c.polygon([(81, 51), (84, 46), (87, 51)], P.PURPLE[2], line=0.8)
    # a small hand-waving child's view: two little clouds it drifts past
    for cx, cy in ((26, 30), (44, 70)):
        for dx, dy, rr in ((-8, 2, 7), (0, -3, 9), (9, 2, 7)):
            c.shaded("ellipse", (cx + dx - rr, cy + dy - rr, cx + dx + rr, cy + dy + rr),
                     (P.WHITE, P.WHITE, P.SNOW[2]), line=1.0, depth=1.2, rim=0)
    for x, y in ((108, 20), (112, 36)):
        c.line([(x, y), (x + 8, y - 3)], P.SKY[0], 1.6)


def snail(c):
    c.shaded("polygon", [(14, 84), (20, 70), (96, 72), (112, 84)], P.SKIN, line=1.5, depth=2, rim=1)
    m = D.mask_or(c.mask("ellipse", (92, 50, 116, 80)), c.mask("rect", (94, 66, 110, 84)))
    c.shade_mask(m, P.SKIN, line=1.5, depth=2, rim=1)
    for dx in (-5, 5):
        c.line([(104 + dx * 0.4, 54), (104 + dx, 40)], P.OUTLINE, 2.2)
        c.shaded("ellipse", (104 + dx - 3, 36, 104 + dx + 3, 42), P.SKIN, line=1.0, depth=0.8,
                 rim=0)
    smile(c, 104, 62, 3.0, happy=False)
    c.shaded("ellipse", (26, 24, 86, 80), P.ORANGE, line=1.5, depth=3, rim=1.5)
    for r in (20, 12, 5):
        c.arc((56 - r, 52 - r, 56 + r, 52 + r), 200, 520 - r * 6, P.ORANGE[2], width=2.2)
    # puffs: it tried its best
    for x, y in ((8, 74), (4, 62)):
        c.shaded("ellipse", (x - 3, y - 3, x + 3, y + 3), (P.WHITE, P.WHITE, P.SNOW[2]), line=0.8,
                 depth=0.8, rim=0)


def sad_cast(c, who):
    F.head(c, who, 64, 54, 1.7, "hurt")


WON = [fireworks, balloons, present, rainbow, star_face, popper, rocket,
       lambda c: cheering(c, (1, 2), 9), crown, cake, sun, rosette]
LOST = [rain_cloud, hourglass, alarm_clock, drooping_flower, lost_balloon, snail,
        lambda c: sad_cast(c, 3)]


def picture(draw):
    c = M.Canvas(W, H)
    draw(c)
    return M.finish(c)


def build(ctx):
    cells = [picture(d) for d in [trophy] + WON + LOST]
    ctx.pack("vblx_finniveau", D.make_sheet(cells, 5, W, H), W, H, 20)
