"""The three enemy packs, 83 cells of 48x64 each, colour key 0.

Cells: 1-16 the thief (down, up, right, left x 4 frames), 17-32, 33-48 and
49-64 three hurting enemies in the same four-direction layout, 65-71 the
enemy missile of type 6 (7 frames) and 72-83 the one of type 8 (12 frames);
both missiles look the same in every direction. Enemies firing from 17-32
shoot type 6, from 33-64 type 8.

vblx_sp00_enm (garden and toy castle, levels 1-6): raccoon thief, bee,
  hedgehog, wind-up knight; pollen puff, spiky chestnut.
vblx_sp02_enm (ice cave, level 7): snow-fox thief, ice bat, yeti cub,
  crystal imp; snowball, ice star.
vblx_sp03_enm (night factory, level 8): grabber-bot thief, spark drone,
  zap jelly, spiky roller; spark, cog.

Friendly, never frightening: thieves wear a mask and carry a sack, hurting
enemies have spikes, stingers, sparks or little teeth and angry brows.
"""
import math

from common import draw as D
from common import palette as P
from play._figure import CX, FOOT, H, W, Fig, eye, finish

DIRS = ("down", "up", "right", "left")
SACK = ((196, 160, 110), (228, 200, 150), (146, 112, 72))
BAT_BLUE = ((84, 140, 214), (150, 196, 246), (50, 86, 160))


# ------------------------------------------------------------------ parts
def dark(t):
    return (t[2], t[0], P.OUTLINE)


def feet(fg, tones, gap=6, w=8, h=5, y=FOOT):
    """Two feet stepping with the frame (front/back) or striding (side)."""
    if fg.side:
        sw = (3, 0, -3, 0)[fg.f]
        fg.sh("ellipse", (CX - sw - w / 2, y - h, CX - sw + w / 2 + 1, y), dark(tones), depth=0.8,
              rim=0)
        fg.sh("ellipse", (CX + sw - w / 2, y - h - (1 if sw > 0 else 0), CX + sw + w / 2 + 1,
                          y - (1 if sw > 0 else 0)), tones, depth=0.8, rim=0.3)
    else:
        for i in (-1, 1):
            lift = 2 if fg.step == i else 0
            fg.sh("ellipse", (CX + i * gap - w / 2, y - h - lift, CX + i * gap + w / 2, y - lift),
                  tones, depth=0.8, rim=0.3)


def eyes(fg, cy, spread=5.0, angry=True, w=3.6, h=5.0, cx=CX, brow_col=P.OUTLINE, side_dx=7):
    """Two eyes (front), one eye (side), none (back); brows for hurting ones."""
    if fg.d == "up":
        return
    if fg.side:
        eye(fg, cx + side_dx, cy, w, h)
        if angry:
            fg.fl("line", [(cx + side_dx - 3, cy - h / 2 - 2.2), (cx + side_dx + 2.5,
                                                                  cy - h / 2 - 0.6)],
                  brow_col, width=1.3)
        return
    for i in (-1, 1):
        eye(fg, cx + i * spread, cy, w, h)
        if angry:
            fg.fl("line", [(cx + i * (spread + 3), cy - h / 2 - 2.4),
                           (cx + i * (spread - 2.5), cy - h / 2 - 0.6)], brow_col, width=1.3)


def teeth(fg, x, y, n=2, w=2.2):
    for k in range(n):
        xx = x + (k - (n - 1) / 2) * w * 1.1
        fg.fl("polygon", [(xx - w / 2, y), (xx + w / 2, y), (xx, y + w * 1.1)], P.WHITE, line=0.5)


def spikes(fg, cx, cy, rx, ry, a0, a1, n, length, tones, width=9):
    """Spikes round an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    for k in range(n):
        a = a0 + (a1 - a0) * (k + 0.5) / n
        base1 = (cx + rx * math.cos(math.radians(a - width)), cy + ry * math.sin(math.radians(a - width)))
        base2 = (cx + rx * math.cos(math.radians(a + width)), cy + ry * math.sin(math.radians(a + width)))
        tip = (cx + (rx + length) * math.cos(math.radians(a)),
               cy + (ry + length) * math.sin(math.radians(a)))
        fg.sh("polygon", [base1, tip, base2], tones, depth=1, rim=0.4, line=0.8)


def sack_on_back(fg, b, tones=SACK, big=1.0):
    """The thief's loot sack: behind in front view, on the back otherwise."""
    if fg.d == "down":
        fg.sh("ellipse", (CX + 6, 24 + b, CX + 20, 40 + b), tones, depth=1.5, rim=0.6)
        fg.sh("rect", (CX + 10, 22 + b, CX + 16, 26 + b), tones, radius=1, depth=0.8, rim=0)
    elif fg.d == "up":
        fg.sh("ellipse", (CX - 10 * big, 30 + b, CX + 10 * big, 52 + b), tones, depth=2, rim=0.8)
        fg.sh("rect", (CX - 3, 27 + b, CX + 3, 32 + b), tones, radius=1, depth=0.8, rim=0)
        fg.fl("polygon", D.star_points(CX, 42 + b, 3.2, 1.4), tones[2])
    else:
        fg.sh("ellipse", (CX - 19, 30 + b, CX - 4, 50 + b), tones, depth=1.5, rim=0.6)
        fg.sh("rect", (CX - 14, 27 + b, CX - 9, 31 + b), tones, radius=1, depth=0.8, rim=0)


def sack_front(fg, b, tones=SACK):
    """Drawn after the body in side views: the sack stays behind the back."""
    if fg.d == "down":
        # the sack's knot and strap over the shoulder
        fg.fl("line", [(CX + 12, 26 + b), (CX - 4, 42 + b)], tones[2], width=1.6)


def cells_of(draw):
    return [draw(d, f) for d in DIRS for f in range(4)]


def missile_cell(paint, f, shadow=True):
    c = D.Canvas(W, H)
    paint(c, f)
    fig = D.finish(c.result())
    if shadow:
        fig = D.under(fig, D.dither_shadow((W, H), (16, 55, 32, 61)))
    return fig


# ================================================================== sp00: garden and castle
def raccoon(d, f):
    fg = Fig(d, f)
    b = fg.bob
    fur = ((150, 150, 164), (196, 196, 208), (100, 100, 118))
    pale = (P.SUIT_WHITE[0], P.WHITE, P.SUIT_WHITE[2])
    sack_on_back(fg, b) if fg.d != "up" else None
    # striped tail
    if fg.d != "down":
        tx = CX - 12 if fg.side else CX + 8
        for k in range(4):
            col = fur if k % 2 == 0 else (P.OUTLINE, fur[2], P.OUTLINE)
            x = tx - (k * 3.5 if fg.side else -k * 2)
            fg.sh("ellipse", (x - 4.5, 46 - k * 3 + b, x + 4.5, 54 - k * 3 + b), col, depth=1,
                  rim=0.3, line=0.7)
    feet(fg, (P.OUTLINE, fur[2], P.OUTLINE), gap=5.5, w=7)
    fg.sh("ellipse", (CX - 11, 33 + b, CX + 11, 58 + b), fur, depth=2, rim=0.8)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 6, 39 + b, CX + 6, 56 + b), pale, depth=1, rim=0, line=0)
    elif fg.side:
        fg.sh("ellipse", (CX, 39 + b, CX + 9, 55 + b), pale, depth=1, rim=0, line=0)
    if fg.d == "up":
        sack_on_back(fg, b)
    # arms
    if not fg.side:
        for i in (-1, 1):
            sw = fg.step * i
            fg.sh("ellipse", (CX + i * 11 - 3, 38 + b - sw, CX + i * 11 + 3, 48 + b - sw), fur,
                  depth=1, rim=0)
    else:
        fg.sh("ellipse", (CX + 2, 39 + b, CX + 9, 48 + b), fur, depth=1, rim=0)
    # ears and head
    for i in ((-1, 1) if not fg.side else (-1,)):
        ex = CX + i * 9 if not fg.side else CX - 5
        fg.sh("polygon", [(ex - 5, 19 + b), (ex, 9 + b), (ex + 5, 19 + b)], fur, depth=1, rim=0.5)
        if fg.d == "down":
            fg.fl("polygon", [(ex - 2.5, 17 + b), (ex, 12 + b), (ex + 2.5, 17 + b)], P.PINK[1])
    hx0, hx1 = (CX - 13, CX + 13) if not fg.side else (CX - 10, CX + 14)
    fg.sh("ellipse", (hx0, 14 + b, hx1, 37 + b), fur, depth=2, rim=0.8)
    if fg.d == "down":
        # the bandit mask
        fg.fl("polygon", [(CX - 13, 22 + b), (CX - 4, 21 + b), (CX, 24 + b), (CX + 4, 21 + b),
                          (CX + 13, 22 + b), (CX + 12, 29 + b), (CX + 4, 29 + b), (CX, 27 + b),
                          (CX - 4, 29 + b), (CX - 12, 29 + b)], P.OUTLINE)
        fg.sh("ellipse", (CX - 6, 27 + b, CX + 6, 36 + b), pale, depth=1, rim=0, line=0)
        fg.fl("ellipse", (CX - 2, 27.5 + b, CX + 2, 30.5 + b), P.OUTLINE)
        fg.c.arc((CX - 3, 29 + b, CX + 3, 34 + b), 20, 160, P.OUTLINE, 0.9)
        for i in (-1, 1):
            fg.fl("ellipse", (CX + i * 6 - 2, 23 + b, CX + i * 6 + 2, 27.5 + b), P.WHITE)
            fg.fl("ellipse", (CX + i * 6 - 1, 24 + b, CX + i * 6 + 1.2, 27 + b), P.OUTLINE)
    elif fg.side:
        fg.fl("polygon", [(CX - 1, 21 + b), (CX + 14, 21 + b), (CX + 14, 28 + b), (CX, 28 + b)],
              P.OUTLINE)
        fg.sh("ellipse", (CX + 6, 26 + b, CX + 17, 34 + b), pale, depth=1, rim=0, line=0.7)
        fg.fl("ellipse", (CX + 14.5, 26 + b, CX + 18, 29 + b), P.OUTLINE)
        fg.fl("ellipse", (CX + 6, 22 + b, CX + 10, 26.5 + b), P.WHITE)
        fg.fl("ellipse", (CX + 7.5, 23 + b, CX + 9.7, 26 + b), P.OUTLINE)
    else:
        # the knot of the mask at the back of the head
        fg.fl("rect", (CX - 12.5, 23 + b, CX + 12.5, 25.5 + b), P.OUTLINE, radius=1)
        fg.fl("polygon", [(CX, 24 + b), (CX - 4, 29 + b), (CX - 1, 29 + b)], P.OUTLINE)
        fg.fl("polygon", [(CX, 24 + b), (CX + 4, 29.5 + b), (CX + 1.5, 29.5 + b)], P.OUTLINE)
    sack_front(fg, b)
    return finish(fg)


def bee(d, f):
    fg = Fig(d, f)
    hover = (0, -1.5, -2.5, -1.5)[f]
    y0 = 18 + hover
    wing = (P.WHITE, P.WHITE, P.ICE[0])
    flap = f % 2
    # wings behind in front view, on top in back view
    def wings():
        for i in (-1, 1):
            if fg.side and i == 1:
                continue
            wx = CX + i * 10 if not fg.side else CX - 3
            top = y0 - 4 - (3 if flap else 0)
            fg.sh("ellipse", (wx - 6, top, wx + 6, top + 14 - flap * 3), wing, depth=0.8, rim=0,
                  line=0.8)
    if fg.d != "up":
        wings()
    body = fg.mask("ellipse", (CX - 12, y0 + 6, CX + 12, y0 + 32)) if not fg.side else \
        fg.mask("ellipse", (CX - 15, y0 + 8, CX + 10, y0 + 30))
    fg.c.shade_mask(body, P.YELLOW, depth=2, rim=0.8)
    stripes = [fg.mask("rect", (0, y0 + 16 + k * 7, 48, y0 + 19.5 + k * 7)) for k in range(2)] \
        if not fg.side else [fg.mask("rect", (CX - 9 + k * 7, 0, CX - 5.5 + k * 7, 64))
                             for k in range(2)]
    for st in stripes:
        fg.c.fill_mask(D.mask_and(body, st), P.OUTLINE)
    # stinger
    if fg.side:
        fg.sh("polygon", [(CX - 14, y0 + 17), (CX - 21, y0 + 20), (CX - 14, y0 + 23)], P.GREY,
              depth=0.6, rim=0, line=0.7)
    elif fg.d == "up":
        fg.sh("polygon", [(CX - 3, y0 + 31), (CX, y0 + 37), (CX + 3, y0 + 31)], P.GREY, depth=0.6,
              rim=0, line=0.7)
    # head
    hx = CX if not fg.side else CX + 6
    fg.sh("ellipse", (hx - 9, y0 - 3, hx + 9, y0 + 13), P.YELLOW if fg.d != "up" else
          (P.OUTLINE, P.GREY[2], P.OUTLINE), depth=1.5, rim=0.6)
    for i in ((-1, 1) if not fg.side else (1,)):
        ax = hx + i * 4 if not fg.side else hx + 2
        fg.fl("line", [(ax, y0 - 2), (ax + i * 3 if not fg.side else ax + 4, y0 - 8)], P.OUTLINE,
              width=1.0)
        fg.fl("ellipse", ((ax + (i * 3 if not fg.side else 4)) - 1.6, y0 - 9.6,
                          (ax + (i * 3 if not fg.side else 4)) + 1.6, y0 - 6.4), P.OUTLINE)
    eyes(fg, y0 + 5, spread=3.8, w=3.2, h=4.4, cx=hx, side_dx=3)
    if fg.d == "up":
        wings()
    return finish(fg, (14, 56, 34, 62))


def hedgehog(d, f):
    fg = Fig(d, f)
    b = fg.bob
    quill = ((120, 84, 60), (170, 126, 90), (80, 54, 40))
    face_t = (P.SKIN_TAN[1], P.WHITE, P.SKIN_TAN[0])
    feet(fg, P.SKIN_TAN, gap=7, w=7, h=4)
    if fg.d == "down":
        spikes(fg, CX, 38 + b, 15, 15, 150, 390, 9, 6, quill)
        fg.sh("ellipse", (CX - 16, 22 + b, CX + 16, 58 + b), quill, depth=2, rim=0.8)
        # a pointed little snout seen from the front
        fg.sh("polygon", [(CX - 11, 36 + b), (CX - 7, 31 + b), (CX + 7, 31 + b), (CX + 11, 36 + b),
                          (CX + 4, 55 + b), (CX - 4, 55 + b)], face_t, depth=1.5, rim=0.5,
              line=0.8)
        eyes(fg, 38 + b, spread=4.3, w=3.2, h=4.4)
        fg.sh("ellipse", (CX - 3, 48 + b, CX + 3, 53 + b), (P.OUTLINE, P.GREY[0], P.OUTLINE),
              depth=0, rim=0.5, line=0)
        for i in (-1, 1):
            fg.c.ellipse((CX + i * 7 - 1.8, 43 + b, CX + i * 7 + 1.8, 45 + b), P.CHEEK)
    elif fg.d == "up":
        spikes(fg, CX, 38 + b, 15, 15, 120, 420, 11, 6, quill)
        fg.sh("ellipse", (CX - 16, 22 + b, CX + 16, 58 + b), quill, depth=2, rim=0.8)
        for k in range(5):
            x = CX - 10 + k * 5
            fg.fl("line", [(x, 30 + b), (x + 1, 50 + b)], quill[2], width=0.8)
    else:
        spikes(fg, CX - 2, 40 + b, 14, 14, 150, 330, 8, 7, quill)
        fg.sh("ellipse", (CX - 16, 26 + b, CX + 12, 57 + b), quill, depth=2, rim=0.8)
        fg.sh("polygon", [(CX + 2, 36 + b), (CX + 19, 48 + b), (CX + 14, 55 + b), (CX + 2, 56 + b)],
              face_t, depth=1.2, rim=0.4, line=0.8)
        fg.sh("ellipse", (CX + 16.5, 46 + b, CX + 20.5, 50 + b), (P.OUTLINE, P.GREY[0], P.OUTLINE),
              depth=0, rim=0.3, line=0)
        eyes(fg, 43 + b, side_dx=5, w=3.2, h=4.4)
        teeth(fg, CX + 13, 53 + b, n=1)
    return finish(fg)


def knight(d, f):
    fg = Fig(d, f)
    b = fg.bob
    metal = (P.GREY[1], P.WHITE, P.GREY[0])
    blue = P.BLUE
    feet(fg, P.GREY, gap=5, w=8, h=5)
    if not fg.side:
        for i in (-1, 1):
            fg.sh("rect", (CX + i * 5 - 2.5, 48 + b, CX + i * 5 + 2.5, 57), P.GREY, depth=0.8,
                  rim=0)
    else:
        fg.sh("rect", (CX - 3, 48 + b, CX + 3, 57), P.GREY, depth=0.8, rim=0)
    # wind-up key on the back
    kt = (P.YELLOW[0], P.YELLOW[1], P.YELLOW[2])
    turn = f % 2

    def key():
        if fg.d == "up":
            fg.sh("rect", (CX - 1.5, 34 + b, CX + 1.5, 40 + b), kt, depth=0.5, rim=0, line=0.7)
            w = 7 if turn else 3
            for i in (-1, 1):
                fg.sh("ellipse", (CX + i * w - 3.5, 30 + b, CX + i * w + 3.5, 37 + b), kt, depth=0.8,
                      rim=0.3)
        elif fg.side:
            fg.sh("rect", (CX - 16, 39 + b, CX - 11, 42 + b), kt, depth=0.5, rim=0, line=0.7)
            h = 6 if turn else 3
            fg.sh("ellipse", (CX - 20, 40.5 - h + b, CX - 15, 40.5 + h + b), kt, depth=0.8, rim=0.3)
    if fg.side:
        key()
    # round tin body
    fg.sh("ellipse", (CX - 11, 30 + b, CX + 11, 52 + b), metal, depth=2, rim=0.8)
    if fg.d == "down":
        fg.sh("polygon", [(CX - 6, 34 + b), (CX + 6, 34 + b), (CX + 6, 44 + b), (CX, 49 + b),
                          (CX - 6, 44 + b)], blue, depth=1, rim=0.4, line=0.7)
        fg.fl("polygon", D.star_points(CX, 40.5 + b, 3, 1.3), P.YELLOW[1])
    if fg.d == "up":
        key()
    # lance
    if fg.d == "down":
        fg.sh("rect", (CX + 12, 20 + b, CX + 14.5, 52 + b), P.BROWN, depth=0.6, rim=0, line=0.7)
        fg.sh("polygon", [(CX + 13.25, 12 + b), (CX + 16.5, 21 + b), (CX + 10, 21 + b)], P.GREY,
              depth=0.6, rim=0.3, line=0.7)
        fg.sh("ellipse", (CX + 10, 40 + b, CX + 16, 46 + b), metal, depth=0.8, rim=0, line=0.7)
    elif fg.side:
        fg.sh("polygon", [(CX - 4, 41 + b), (CX + 18, 38 + b), (CX + 18, 40.5 + b),
                          (CX - 4, 44 + b)], P.BROWN, depth=0.6, rim=0, line=0.7)
        fg.sh("polygon", [(CX + 17, 36 + b), (CX + 24, 39 + b), (CX + 17, 42.5 + b)], P.GREY,
              depth=0.6, rim=0.3, line=0.7)
        fg.sh("ellipse", (CX - 2, 38 + b, CX + 5, 46 + b), metal, depth=0.8, rim=0, line=0.7)
    # helmet with plume
    fg.sh("ellipse", (CX - 11, 11 + b, CX + 11, 33 + b), metal, depth=2, rim=0.8)
    plume = [(CX - 2, 12 + b), (CX + 1, 2 + b), (CX + 9, 4 + b), (CX + 3, 13 + b)]
    fg.sh("polygon", plume, P.RED, depth=1, rim=0.4, line=0.8)
    if fg.d == "down":
        fg.fl("rect", (CX - 8, 19 + b, CX + 8, 25 + b), P.OUTLINE, radius=2)
        for i in (-1, 1):
            fg.fl("ellipse", (CX + i * 4 - 1.5, 20 + b, CX + i * 4 + 1.5, 23.5 + b), P.YELLOW[1])
        fg.fl("line", [(CX - 8, 18 + b), (CX - 2, 19.5 + b)], P.OUTLINE, width=1.3)
        fg.fl("line", [(CX + 8, 18 + b), (CX + 2, 19.5 + b)], P.OUTLINE, width=1.3)
        for y in (27, 29.5):
            fg.fl("line", [(CX - 4, y + b), (CX + 4, y + b)], P.GREY[2], width=0.8)
    elif fg.side:
        fg.fl("rect", (CX + 2, 19 + b, CX + 11, 25 + b), P.OUTLINE, radius=2)
        fg.fl("ellipse", (CX + 6, 20 + b, CX + 9, 23.5 + b), P.YELLOW[1])
        fg.fl("line", [(CX + 3, 18 + b), (CX + 9, 19.5 + b)], P.OUTLINE, width=1.3)
    return finish(fg)


def pollen(c, f):
    """Enemy missile type 6 of the garden: a spinning thistle burr (7 frames).
    Purple and red with sharp spikes: a warning, never the player's yellow
    star."""
    cx, cy = 24, 40
    rot = f * 360 / 7 / 2
    for k in range(9):
        a = rot + k * 40
        p1, p2, p3 = D.polar(cx, cy, 7, a - 13), D.polar(cx, cy, 14.5, a), D.polar(cx, cy, 7, a + 13)
        c.shaded("polygon", [p1, p2, p3], P.PURPLE, line=0.8, depth=0.6, rim=0.3)
    c.shaded("ellipse", (cx - 8.5, cy - 8.5, cx + 8.5, cy + 8.5), P.RED, line=1.0, depth=2, rim=0.8)
    for k in range(5):
        a = rot * 2 + k * 72
        x, y = D.polar(cx, cy, 4.5, a)
        c.polygon(D.star_points(x, y, 2.2, 0.8, n=3, rot=a), P.RED[2])
    c.highlight((cx - 5.5, cy - 6, cx - 1.5, cy - 3), alpha=200)


def chestnut(c, f):
    """Enemy missile type 8 of the garden: a spiky chestnut rolling (12 frames)."""
    cx, cy = 24, 40
    rot = f * 30
    green = P.GREEN
    for k in range(10):
        a = rot + k * 36
        p1 = D.polar(cx, cy, 8, a - 12)
        p2 = D.polar(cx, cy, 13, a)
        p3 = D.polar(cx, cy, 8, a + 12)
        c.shape("polygon", [p1, p2, p3], green[2], line=0.7)
    c.shaded("ellipse", (cx - 9, cy - 9, cx + 9, cy + 9), green, line=1.0, depth=2, rim=0.8)
    x, y = D.polar(cx, cy, 3, rot + 200)
    c.shaded("ellipse", (x - 4.5, y - 4.5, x + 4.5, y + 4.5), P.BROWN, line=0.7, depth=1, rim=0.5)


# ================================================================== sp02: ice cave
def fox(d, f):
    fg = Fig(d, f)
    b = fg.bob
    fur = P.ORANGE
    pale = P.SUIT_WHITE
    ear_in = P.PINK[1]
    sack = (P.BLUE[1], P.WHITE, P.BLUE[0])
    if fg.side:
        # a bushy tail low behind, white-tipped, then the round loot bag on
        # the back over it, tied at the neck
        tail = [D.polar(CX - 12, 49 + b, r, a) for a, r in
                ((200, 8), (235, 6), (270, 4.5), (330, 4), (20, 5), (90, 5), (150, 6))]
        fg.sh("polygon", tail, fur, depth=1, rim=0.4)
        fg.sh("ellipse", (CX - 20, 45 + b, CX - 14.5, 50.5 + b), pale, depth=0.5, rim=0, line=0.7)
        fg.sh("ellipse", (CX - 20, 24 + b, CX - 3, 42 + b), sack, depth=1.8, rim=0.7)
        fg.sh("polygon", [(CX - 14, 25 + b), (CX - 10, 25 + b), (CX - 8, 20 + b), (CX - 12, 22 + b),
                          (CX - 16, 20 + b)], sack, depth=0.6, rim=0, line=0.8)
        fg.fl("line", [(CX - 14.5, 25.5 + b), (CX - 9.5, 25.5 + b)], sack[2], width=1.2)
        fg.fl("polygon", D.star_points(CX - 11.5, 33.5 + b, 3, 1.3), sack[2])
    elif fg.d == "down":
        sack_on_back(fg, b, sack)
    if fg.d == "up":
        # fluffy tail
        fg.sh("ellipse", (CX - 5, 44 + b, CX + 12, 58 + b), fur, depth=1, rim=0.4)
        fg.sh("ellipse", (CX + 5, 50 + b, CX + 12, 58 + b), pale, depth=0.5, rim=0, line=0.6)
    feet(fg, (P.GREY[0], P.GREY[1], P.GREY[2]), gap=5, w=6.5, h=4.5)
    fg.sh("ellipse", (CX - 10, 34 + b, CX + 10, 58 + b), fur, depth=2, rim=0.8)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 6, 38 + b, CX + 6, 56 + b), pale, depth=1, rim=0, line=0)
    elif fg.side:
        fg.sh("ellipse", (CX, 38 + b, CX + 9, 55 + b), pale, depth=1, rim=0, line=0)
    if fg.d == "up":
        sack_on_back(fg, b, sack)
    if not fg.side:
        for i in (-1, 1):
            sw = fg.step * i
            fg.sh("ellipse", (CX + i * 10 - 2.5, 39 + b - sw, CX + i * 10 + 2.5, 48 + b - sw), fur,
                  depth=1, rim=0)
    if fg.side:
        # the far ear, darker, just behind the near one
        fg.sh("polygon", [(CX + 1, 20 + b), (CX + 5, 5.5 + b), (CX + 9, 19 + b)], dark(fur),
              depth=0.8, rim=0)
    for i in ((-1, 1) if not fg.side else (-1,)):
        ex = CX + i * 8 if not fg.side else CX - 4
        fg.sh("polygon", [(ex - 5, 21 + b), (ex - 1, 6 + b), (ex + 5, 19 + b)], fur, depth=1,
              rim=0.5)
        if fg.d != "up":
            fg.fl("polygon", [(ex - 2.5, 18 + b), (ex - 1, 11 + b), (ex + 2.5, 17 + b)], ear_in)
    if fg.side:
        fg.sh("ellipse", (CX - 10, 15 + b, CX + 10, 37 + b), fur, depth=2, rim=0.8)
        # a fox's muzzle: orange on top, a white jaw below, a dark nose tip
        fg.sh("polygon", [(CX + 4, 24 + b), (CX + 16, 28.5 + b), (CX + 15, 32 + b),
                          (CX + 4, 35 + b)], fur, depth=1, rim=0.4, line=0.8)
        fg.fl("polygon", [(CX + 5, 30.5 + b), (CX + 14.5, 31 + b), (CX + 13, 33 + b),
                          (CX + 5, 34.6 + b)], pale[0])
        fg.fl("ellipse", (CX + 13.8, 27 + b, CX + 18, 30.8 + b), P.OUTLINE)
        fg.fl("polygon", [(CX - 1, 20 + b), (CX + 12, 21 + b), (CX + 11, 27 + b), (CX, 27 + b)],
              P.NAVY)
        fg.fl("ellipse", (CX + 5.5, 21.5 + b, CX + 9.5, 25.5 + b), P.WHITE)
        fg.fl("ellipse", (CX + 7, 22.3 + b, CX + 9.2, 25 + b), P.OUTLINE)
        # the bag's strap across the chest
        fg.fl("line", [(CX - 6, 27 + b), (CX + 3, 44 + b)], sack[2], width=1.6)
    else:
        fg.sh("ellipse", (CX - 13, 15 + b, CX + 13, 37 + b), fur, depth=2, rim=0.8)
        if fg.d == "down":
            fg.fl("polygon", [(CX - 13, 22 + b), (CX + 13, 22 + b), (CX + 12, 28 + b),
                              (CX + 3, 28 + b), (CX, 26 + b), (CX - 3, 28 + b), (CX - 12, 28 + b)],
                  P.NAVY)
            for i in (-1, 1):
                fg.fl("ellipse", (CX + i * 6 - 2, 22.5 + b, CX + i * 6 + 2, 27 + b), P.WHITE)
                fg.fl("ellipse", (CX + i * 6 - 1, 23.3 + b, CX + i * 6 + 1.2, 26.3 + b), P.OUTLINE)
            fg.sh("polygon", [(CX - 7, 28 + b), (CX + 7, 28 + b), (CX, 37 + b)], pale, depth=0.8,
                  rim=0, line=0.7)
            fg.fl("ellipse", (CX - 2, 31 + b, CX + 2, 34 + b), P.OUTLINE)
        else:
            fg.fl("rect", (CX - 12.5, 23 + b, CX + 12.5, 25.5 + b), P.NAVY, radius=1)
            fg.fl("polygon", [(CX, 24 + b), (CX - 4, 29 + b), (CX - 1, 29 + b)], P.NAVY)
            fg.fl("polygon", [(CX, 24 + b), (CX + 4, 29.5 + b), (CX + 1.5, 29.5 + b)], P.NAVY)
    sack_front(fg, b, sack)
    return finish(fg)


def bat_wing(fg, i, y0, flap, wing_y, tones, dx=0.0, dy=0.0):
    """A bat's wing on side i (-1 left, 1 right of the body): a pointed tip
    and a scalloped trailing edge. (dx, dy) moves it (the far wing in side
    views)."""
    pts = [(CX + i * 6, y0 + 2), (CX + i * (19 - flap), y0 - 6 + wing_y),
           (CX + i * 22, y0 + 6 + wing_y), (CX + i * 17, y0 + 4 + wing_y),
           (CX + i * 14, y0 + 10 + wing_y / 2), (CX + i * 10, y0 + 8), (CX + i * 7, y0 + 14)]
    fg.sh("polygon", [(x + dx, y + dy) for x, y in pts], tones, depth=1, rim=0.4)


def ice_bat(d, f):
    fg = Fig(d, f)
    hover = (0, -2, -3, -2)[f]
    y0 = 22 + hover
    skin = BAT_BLUE
    flap = (0, 1, 2, 1)[f]
    wing_y = (-4, 0, 4, 0)[f]
    if fg.side:
        # the far wing, darker, raised a little behind the near one
        bat_wing(fg, -1, y0, flap, wing_y, dark(skin), dx=5, dy=-6)
        bat_wing(fg, -1, y0, flap, wing_y, skin)
    else:
        for i in (-1, 1):
            bat_wing(fg, i, y0, flap, wing_y, skin)
    fg.sh("ellipse", (CX - 10, y0 - 4, CX + 10, y0 + 18), skin, depth=2, rim=0.8)
    for i in ((-1, 1) if not fg.side else (-1,)):
        ex = CX + i * 6 if not fg.side else CX - 2
        fg.sh("polygon", [(ex - 4, y0), (ex - 1, y0 - 10), (ex + 4, y0 - 1)], skin, depth=0.8,
              rim=0.4)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 6, y0 + 4, CX + 6, y0 + 16), (P.ICE[1], P.WHITE, P.ICE[0]),
              depth=1, rim=0, line=0)
        eyes(fg, y0 + 3, spread=4)
        fg.fl("rect", (CX - 4.5, y0 + 8.5, CX + 4.5, y0 + 13.5), P.OUTLINE, radius=2)
        fangs(fg, (CX - 2.2, CX + 2.2), y0 + 8.8, h=4.0)
    elif fg.side:
        eyes(fg, y0 + 3, side_dx=5)
        fg.fl("line", [(CX + 4, y0 + 10), (CX + 10, y0 + 9.4)], P.OUTLINE, width=1.3)
        fg.fl("polygon", [(CX + 6.2, y0 + 10), (CX + 9.2, y0 + 9.8), (CX + 7.8, y0 + 14.2)],
              P.WHITE, line=0.7)
    # frost sparkle
    fg.c.polygon(D.star_points(fg.x(CX + 11), y0 + 16, 2.6, 0.8, n=4, rot=0), P.WHITE)
    return finish(fg, (14, 56, 34, 62))


def fangs(fg, xs, y, w=3.0, h=4.2):
    """Clear white fangs hanging from the top of a dark mouth."""
    for x in xs:
        fg.fl("polygon", [(x - w / 2, y), (x + w / 2, y), (x, y + h)], P.WHITE)


def yeti(d, f):
    fg = Fig(d, f)
    b = fg.bob
    # lilac fur, so the cub shows on white snow
    fur = ((206, 192, 240), (232, 224, 255), (150, 132, 200))
    face_t = (P.ICE[0], P.ICE[1], P.ICE[2])
    feet(fg, face_t, gap=6, w=9, h=5)
    # a shaggy ball of fur
    m = fg.mask("ellipse", (CX - 15, 20 + b, CX + 15, 58 + b))
    for k in range(12):
        a = 180 + k * 15 if fg.d != "up" else k * 30
        x, y = D.polar(CX, 39 + b, 15, a)
        m = D.mask_or(m, fg.mask("ellipse", (x - 3.5, y - 3.5, x + 3.5, y + 3.5)))
    fg.c.shade_mask(m, fur, depth=2, rim=0.8)
    # horns
    for i in ((-1, 1) if not fg.side else (-1, 1)):
        hx = CX + i * 10 if not fg.side else CX - 2 + i * 6
        fg.sh("polygon", [(hx - 2.5, 24 + b), (hx + i * 4, 13 + b), (hx + 2.5, 24 + b)],
              P.SKIN_TAN, depth=0.8, rim=0.3, line=0.8)
    if not fg.side:
        for i in (-1, 1):
            sw = fg.step * i
            fg.sh("ellipse", (CX + i * 15 - 3.5, 38 + b - sw, CX + i * 15 + 3.5, 50 + b - sw), fur,
                  depth=1, rim=0)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 10, 27 + b, CX + 10, 45 + b), face_t, depth=1.5, rim=0.5, line=0.8)
        eyes(fg, 33 + b, spread=4.2, w=3.4, h=4.6)
        fg.fl("rect", (CX - 4.5, 39 + b, CX + 4.5, 42.5 + b), P.OUTLINE, radius=1.5)
        teeth(fg, CX, 39 + b, n=3, w=2.2)
    elif fg.side:
        # the far arm, half hidden behind the body
        sw = (-3, 0, 3, 0)[f]
        arm = (D.mix(fur[0], fur[2], 0.55), fur[0], D.shade(fur[2], -0.2))
        # the face turned a quarter away: a patch on the front of the head,
        # kept inside the fur's outline, both eyes showing (the far one narrower)
        face = D.mask_and(fg.mask("ellipse", (CX - 1, 26 + b, CX + 16, 46 + b)), m)
        fg.c.shade_mask(face, face_t, line=0.8, depth=1.5, rim=0.5)
        eye(fg, CX + 4.5, 33 + b, 3.4, 4.6)
        eye(fg, CX + 11, 33 + b, 2.4, 4.2)
        fg.fl("line", [(CX + 2, 29.6 + b), (CX + 7, 30.8 + b)], P.OUTLINE, width=1.2)
        fg.fl("line", [(CX + 9.5, 30.6 + b), (CX + 13, 29.8 + b)], P.OUTLINE, width=1.1)
        fg.fl("rect", (CX + 4, 39 + b, CX + 12, 42 + b), P.OUTLINE, radius=1.4)
        teeth(fg, CX + 8, 39 + b, n=2, w=2)
        # the near arm swings with the step: darker fur, shaded, a pale paw
        fg.sh("line", [(CX - 4, 37 + b), (CX - 3 + sw * 0.5, 43 + b), (CX - 2 + sw, 49 + b)], arm,
              width=6.5, depth=1.6, rim=0.6, line=1.0)
        fg.sh("ellipse", (CX - 5.5 + sw, 47 + b, CX + 1.5 + sw, 53 + b), face_t, depth=1,
              rim=0.4, line=0.8)
    return finish(fg)


def crystal_imp(d, f):
    fg = Fig(d, f)
    b = fg.bob
    cr = P.CRYSTAL
    feet(fg, dark(cr), gap=6, w=7, h=5)
    if fg.d != "up":
        spikes(fg, CX, 38 + b, 12, 14, 190, 350, 5, 8, (P.ICE[1], P.WHITE, P.ICE[0]), width=10)
    else:
        spikes(fg, CX, 38 + b, 12, 14, 160, 380, 7, 8, (P.ICE[1], P.WHITE, P.ICE[0]), width=10)
    body = [(CX, 20 + b), (CX + 13, 30 + b), (CX + 12, 50 + b), (CX, 57 + b), (CX - 12, 50 + b),
            (CX - 13, 30 + b)]
    fg.sh("polygon", body, cr, depth=2, rim=0.8)
    fg.fl("polygon", [(CX, 21 + b), (CX + 12, 30.5 + b), (CX, 36 + b), (CX - 12, 30.5 + b)],
          cr[1] if fg.d != "up" else D.mix(cr[0], cr[1], 0.4))
    if not fg.side:
        for i in (-1, 1):
            sw = fg.step * i
            fg.sh("polygon", [(CX + i * 12, 36 + b), (CX + i * 19, 42 + b - sw),
                              (CX + i * 17, 46 + b - sw), (CX + i * 12, 44 + b)], cr, depth=1,
                  rim=0.4)
    if fg.d == "down":
        eyes(fg, 40 + b, spread=4.5, w=3.4, h=4.6)
        fg.c.arc((CX - 3, 45 + b, CX + 3, 50 + b), 200, 340, P.OUTLINE, 1.0)
    elif fg.side:
        eyes(fg, 40 + b, side_dx=6)
        fg.fl("line", [(CX + 5, 48 + b), (CX + 9, 47 + b)], P.OUTLINE, width=1)
    fg.c.highlight(fg.box(CX - 8, 30 + b, CX - 4, 34 + b), alpha=200)
    return finish(fg)


def snowball(c, f):
    """Enemy missile type 6 of the ice cave: a packed snowball in a blue-grey
    icy crust, so it shows on white snow (7 frames, it spins)."""
    cx, cy = 24, 40
    crust = (D.mix(P.ICE[2], P.GREY[2], 0.5), D.mix(P.ICE[0], P.GREY[0], 0.5),
             D.shade(D.mix(P.ICE[2], P.GREY[2], 0.5), -0.35))
    c.shaded("ellipse", (cx - 10, cy - 10, cx + 10, cy + 10), crust, line=1.0, depth=2.5, rim=0.8)
    c.shaded("ellipse", (cx - 7.5, cy - 7.8, cx + 6.5, cy + 6.2), P.SNOW, line=0, depth=1.5,
             rim=0.8)
    for k in range(4):
        a = k * 90 + f * 360 / 7
        x, y = D.polar(cx - 0.5, cy - 0.8, 4, a)
        c.ellipse((x - 1.6, y - 1.1, x + 1.6, y + 1.1), P.SNOW[2])
    # icy points sticking out of the crust, turning with it
    for k in range(5):
        a = f * 360 / 7 / 2 + k * 72
        p1, p2, p3 = D.polar(cx, cy, 9, a - 11), D.polar(cx, cy, 14, a), D.polar(cx, cy, 9, a + 11)
        c.shape("polygon", [p1, p2, p3], crust[0], line=0.7)


def ice_star(c, f):
    cx, cy = 24, 40
    rot = f * 15
    c.shaded("polygon", D.star_points(cx, cy, 13, 5, n=4, rot=rot), (P.ICE[0], P.WHITE, P.BLUE[0]),
             line=1.0, depth=1.5, rim=0.8)
    c.shaded("polygon", D.star_points(cx, cy, 8, 3.5, n=4, rot=rot + 45), P.CRYSTAL, line=0.7,
             depth=1, rim=0.5)
    c.ellipse((cx - 1.5, cy - 1.5, cx + 1.5, cy + 1.5), P.WHITE)


# ================================================================== sp03: night factory
def grabber(d, f):
    fg = Fig(d, f)
    b = fg.bob
    body = (P.ORANGE[0], P.ORANGE[1], P.ORANGE[2])
    metal = P.GREY
    sack = ((110, 90, 150), (150, 130, 190), (76, 60, 110))
    if fg.d != "up":
        sack_on_back(fg, b, sack)
    # it runs on tank treads, seen from every side
    if fg.side:
        fg.sh("rect", (CX - 13, 50, CX + 13, 61), (P.OUTLINE, P.GREY[2], P.OUTLINE), radius=5,
              depth=1, rim=0.3)
        for x in (CX - 7.5, CX, CX + 7.5):
            fg.fl("ellipse", (x - 3, 52.5, x + 3, 58.5), P.GREY[2])
            fg.fl("ellipse", (x - 1.2, 54.3, x + 1.2, 56.7), P.GREY[0])
        for k in range(5):
            x = CX - 10 + k * 5 + (f % 2) * 2.5
            fg.fl("line", [(x, 50.6), (x + 1.5, 50.6)], P.GREY[0], width=0.9)
            fg.fl("line", [(x, 60.3), (x + 1.5, 60.3)], P.GREY[0], width=0.9)
    else:
        fg.sh("rect", (CX - 12, 50, CX + 12, 61), (P.OUTLINE, P.GREY[2], P.OUTLINE), radius=4,
              depth=1, rim=0.3)
        for k in range(4):
            x = CX - 9 + k * 6 + (f % 2) * 3
            fg.fl("line", [(x, 51.5), (x, 59.5)], P.GREY[0], width=0.8)
    fg.sh("rect", (CX - 12, 30 + b, CX + 12, 52 + b), body, radius=4, depth=2, rim=0.8)
    if fg.d == "up":
        sack_on_back(fg, b, sack)
    # claw arm
    if not fg.side:
        for i in (-1, 1):
            sw = fg.step * i
            fg.sh("rect", (CX + i * 14 - 2, 34 + b, CX + i * 14 + 2, 45 + b - sw), metal, depth=0.6,
                  rim=0)
            fg.sh("polygon", [(CX + i * 14 - 4, 45 + b - sw), (CX + i * 14 + 4, 45 + b - sw),
                              (CX + i * 14 + 3, 50 + b - sw), (CX + i * 14, 47 + b - sw),
                              (CX + i * 14 - 3, 50 + b - sw)], metal, depth=0.6, rim=0.3)
    else:
        reach = (0, -2, -4, -2)[f]
        fg.sh("line", [(CX + 2, 40 + b), (CX + 14 + reach, 42 + b)], metal, width=3.5, depth=0.6,
              rim=0)
        fg.sh("polygon", [(CX + 13 + reach, 38 + b), (CX + 20 + reach, 39 + b),
                          (CX + 17 + reach, 42 + b), (CX + 20 + reach, 45 + b),
                          (CX + 13 + reach, 46 + b)], metal, depth=0.6, rim=0.3)
    # head with the visor mask
    fg.sh("rect", (CX - 10, 13 + b, CX + 10, 31 + b) if not fg.side else
          (CX - 9, 13 + b, CX + 10, 31 + b), body, radius=5, depth=2, rim=0.8)
    fg.fl("line", [(CX, 13 + b), (CX, 6 + b)], P.OUTLINE, width=1)
    fg.c.ellipse((fg.x(CX) - 2, 4 + b, fg.x(CX) + 2, 8 + b), P.NEON_LIME)
    if fg.d == "down":
        fg.fl("rect", (CX - 10, 18 + b, CX + 10, 25 + b), P.NAVY, radius=2)
        for i in (-1, 1):
            fg.fl("rect", (CX + i * 5 - 2.5, 19.5 + b, CX + i * 5 + 2.5, 23.5 + b), P.NEON_LIME,
                  radius=1)
        fg.fl("rect", (CX - 4, 27 + b, CX + 4, 28.5 + b), P.OUTLINE, radius=0.5)
    elif fg.side:
        fg.fl("rect", (CX, 18 + b, CX + 10, 25 + b), P.NAVY, radius=2)
        fg.fl("rect", (CX + 5, 19.5 + b, CX + 9, 23.5 + b), P.NEON_LIME, radius=1)
    else:
        fg.fl("rect", (CX - 10, 18 + b, CX + 10, 25 + b), P.NAVY, radius=2)
    sack_front(fg, b, sack)
    return finish(fg)


def spark_drone(d, f):
    fg = Fig(d, f)
    hover = (0, -1.5, -2.5, -1.5)[f]
    y0 = 26 + hover
    # neon pink and red: nothing like the player's teal robot
    shell = D.tones(D.mix(P.NEON_PINK, P.RED[0], 0.45), 0.35, 0.35)
    lens = D.mix(P.NEON_PINK, P.WHITE, 0.25)
    # propeller
    fg.fl("line", [(CX, y0 - 12), (CX, y0 - 16)], P.OUTLINE, width=1.4)
    pw = (14, 4, 14, 4)[f]
    fg.sh("ellipse", (CX - pw, y0 - 19, CX + pw, y0 - 15), P.GREY, depth=0.6, rim=0, line=0.8)
    fg.sh("ellipse", (CX - 13, y0 - 13, CX + 13, y0 + 13), shell, depth=2.5, rim=1)
    fg.sh("rect", (CX - 14, y0 - 1, CX + 14, y0 + 3), P.GREY, radius=1.5, depth=0.8, rim=0.3)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 7, y0 - 8, CX + 7, y0 + 6), (P.NIGHT[1], P.NIGHT[1], P.NIGHT[2]),
              depth=1, rim=0, line=0.8)
        fg.fl("ellipse", (CX - 4, y0 - 5, CX + 4, y0 + 3), lens)
        fg.fl("ellipse", (CX - 1.8, y0 - 3, CX + 1.8, y0 + 1), P.WHITE)
        fg.fl("line", [(CX - 8, y0 - 10), (CX - 2, y0 - 8)], P.OUTLINE, width=1.3)
        fg.fl("line", [(CX + 8, y0 - 10), (CX + 2, y0 - 8)], P.OUTLINE, width=1.3)
    elif fg.side:
        fg.sh("ellipse", (CX + 2, y0 - 8, CX + 13, y0 + 6), (P.NIGHT[1], P.NIGHT[1], P.NIGHT[2]),
              depth=1, rim=0, line=0.8)
        fg.fl("ellipse", (CX + 5, y0 - 5, CX + 12, y0 + 3), lens)
        fg.fl("line", [(CX + 3, y0 - 10), (CX + 10, y0 - 8)], P.OUTLINE, width=1.3)
    else:
        fg.sh("rect", (CX - 5, y0 - 8, CX + 5, y0 - 3), P.GREY, radius=1, depth=0.6, rim=0)
    # spark arcs crackle round it: zigzags curving along a ring
    for k in range(3):
        a0 = f * 40 + k * 120 + 20
        pts = []
        for j in range(6):
            a = a0 + j * 9
            r = 16.5 + (1.6 if j % 2 else -1.6)
            pts.append(D.polar(fg.x(CX), y0 + 1, r, a))
        fg.c.line(pts, P.OUTLINE, 2.4)
        # (pink leaning to red: a pure neon pink blended into the outline
        # would come close to the colour key)
        fg.c.line(pts, D.mix(P.NEON_PINK, P.RED[0], 0.3) if k != 1 else P.WHITE, 1.1)
    return finish(fg, (14, 56, 34, 62))


def zap_jelly(d, f):
    fg = Fig(d, f)
    squash = (0, 1.5, 0, -1.5)[f]
    jelly = (P.NEON_LIME, D.mix(P.NEON_LIME, P.WHITE, 0.5), D.shade(P.NEON_LIME, -0.35))
    # wobbly dome with a wavy skirt
    top = 26 + squash
    pts = [(CX - 15 - squash / 2, 58)]
    for k in range(9):
        x = CX - 15 + k * 30 / 8
        pts.append((x, 58 - (2 if k % 2 else 0) - (1 if (k + f) % 2 else 0)))
    pts.append((CX + 15 + squash / 2, 58))
    m = fg.mask("ellipse", (CX - 15 - squash / 2, top, CX + 15 + squash / 2, 66))
    m = D.mask_and(m, fg.mask("polygon", [(0, 0), (48, 0)] + list(reversed(pts))))
    m = D.mask_or(m, D.mask_and(fg.mask("ellipse", (CX - 15, top, CX + 15, 66)),
                                fg.mask("rect", (0, 0, 48, 56))))
    fg.c.shade_mask(m, jelly, depth=2.5, rim=1)
    # the bolt inside
    fg.fl("polygon", [(CX + 1, top + 6), (CX - 5, top + 17), (CX, top + 17), (CX - 3, top + 27),
                      (CX + 6, top + 13), (CX + 1, top + 13), (CX + 4, top + 6)],
          P.YELLOW[1] if fg.d == "up" else D.mix(P.YELLOW[1], jelly[0], 0.3))
    if fg.d == "down":
        eyes(fg, top + 12, spread=6, w=3.6, h=5)
        fg.c.arc((CX - 4, top + 15, CX + 4, top + 21), 200, 340, P.OUTLINE, 1.0)
    elif fg.side:
        eyes(fg, top + 12, side_dx=8)
    fg.c.highlight(fg.box(CX - 10, top + 3, CX - 5, top + 8), alpha=220)
    for k in range(2):
        a = 200 + k * 140 + f * 20
        x, y = D.polar(CX, top + 16, 19, a)
        fg.c.line([(x - 2, y - 3), (x + 1, y), (x - 1, y), (x + 2, y + 3)], P.YELLOW[1], 1.1)
    return finish(fg, (10, 57, 38, 63))


def roller(d, f):
    fg = Fig(d, f)
    b = fg.bob
    dome = P.RED
    # one wheel with spikes
    wheel_y = 52
    if fg.side:
        rot = f * 22
        for k in range(8):
            a = rot + k * 45
            p1 = D.polar(CX, wheel_y, 7.5, a - 14)
            p2 = D.polar(CX, wheel_y, 11, a)
            p3 = D.polar(CX, wheel_y, 7.5, a + 14)
            fg.fl("polygon", [p1, p2, p3], P.GREY[1], line=0.7)
        fg.sh("ellipse", (CX - 8, wheel_y - 8, CX + 8, wheel_y + 8), (P.OUTLINE, P.GREY[2], P.OUTLINE),
              depth=1, rim=0.4)
        fg.fl("ellipse", (CX - 2.5, wheel_y - 2.5, CX + 2.5, wheel_y + 2.5), P.GREY[0])
    else:
        fg.sh("rect", (CX - 6, wheel_y - 8, CX + 6, 61), (P.OUTLINE, P.GREY[2], P.OUTLINE), radius=4,
              depth=1, rim=0.3)
        for k in range(3):
            y = wheel_y - 6 + ((k * 5 + f * 2) % 14)
            fg.fl("polygon", [(CX - 6, y), (CX - 10, y + 1.5), (CX - 6, y + 3)], P.GREY[1], line=0.6)
            fg.fl("polygon", [(CX + 6, y), (CX + 10, y + 1.5), (CX + 6, y + 3)], P.GREY[1], line=0.6)
    # body: a domed red bot with a spiky crown
    spikes(fg, CX, 34 + b, 11, 11, 200, 340, 5, 6, P.YELLOW, width=11)
    fg.sh("ellipse", (CX - 14, 22 + b, CX + 14, 50 + b), dome, depth=2.5, rim=1)
    fg.sh("rect", (CX - 15, 40 + b, CX + 15, 46 + b), P.GREY, radius=2, depth=0.8, rim=0.3)
    if fg.d == "down":
        fg.fl("rect", (CX - 9, 29 + b, CX + 9, 37 + b), P.NAVY, radius=3)
        eyes(fg, 33 + b, spread=4.5, w=3.4, h=4.6, brow_col=P.OUTLINE)
    elif fg.side:
        fg.fl("rect", (CX + 1, 29 + b, CX + 13, 37 + b), P.NAVY, radius=3)
        eyes(fg, 33 + b, side_dx=8)
    fg.c.highlight(fg.box(CX - 10, 25 + b, CX - 5, 30 + b), alpha=200)
    return finish(fg, (12, 58, 36, 64))


def spark(c, f):
    cx, cy = 24, 40
    r = (8, 9, 10, 9, 8, 9, 10)[f]
    # a keyed sheet has no soft glow: a ring of little sparks stands for it
    for k in range(6):
        x, y = D.polar(cx, cy, r + 4, f * 25 + k * 60)
        c.polygon(D.star_points(x, y, 2.4, 0.8, n=4, rot=f * 10), P.NEON_CYAN)
    c.shaded("ellipse", (cx - r, cy - r, cx + r, cy + r), (P.NEON_CYAN, P.WHITE,
                                                           D.shade(P.NEON_CYAN, -0.3)),
             line=1.0, depth=1.5, rim=1)
    for k in range(3):
        a = f * 40 + k * 120
        x0, y0 = D.polar(cx, cy, r, a)
        x1, y1 = D.polar(cx, cy, r + 6, a + 20)
        c.line([(x0, y0), (x1, y1), D.polar(cx, cy, r + 4, a + 35)], P.YELLOW[1], 1.2)
    c.ellipse((cx - 3, cy - 3, cx + 3, cy + 3), P.WHITE)


def cog(c, f):
    """Enemy missile type 8 of the factory: a red cog with sharp teeth."""
    cx, cy = 24, 40
    rot = f * 7.5
    teeth_ = []
    for k in range(8):
        a = rot + k * 45
        for da, r in ((-15, 9), (-4, 14), (4, 14), (15, 9)):
            teeth_.append(D.polar(cx, cy, r, a + da))
    c.shaded("polygon", teeth_, (P.RED[2], P.RED[0], D.shade(P.RED[2], -0.3)), line=1.0,
             depth=1.5, rim=0.6)
    c.shaded("ellipse", (cx - 9.5, cy - 9.5, cx + 9.5, cy + 9.5), P.RED, line=0, depth=1.5,
             rim=0.6)
    c.ellipse((cx - 3.5, cy - 3.5, cx + 3.5, cy + 3.5), P.OUTLINE)


# ------------------------------------------------------------------ packs
PACKS = {
    "vblx_sp00_enm": (raccoon, bee, hedgehog, knight, pollen, chestnut),
    "vblx_sp02_enm": (fox, ice_bat, yeti, crystal_imp, snowball, ice_star),
    "vblx_sp03_enm": (grabber, spark_drone, zap_jelly, roller, spark, cog),
}


def pack_cells(name):
    thief, a, b, c, m6, m8 = PACKS[name]
    out = []
    for creature in (thief, a, b, c):
        out += cells_of(creature)
    out += [missile_cell(m6, f) for f in range(7)]
    out += [missile_cell(m8, f) for f in range(12)]
    assert len(out) == 83
    return out


def build(ctx):
    for name in PACKS:
        ctx.pack(name, D.make_sheet(pack_cells(name), 16, W, H), W, H, 83)
