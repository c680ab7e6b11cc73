"""The HUD indicators of the top band and the pop-up beside the player.

vblx_indicateur (40x40, keyed): 1 score (a star coin), 2 time (an alarm
clock), 3 key, 4 a heart (not used by the game, drawn to keep the layout
whole), 5-12 the faces of characters 1-8.
vblx_indicateurs_gain / _perte: the same twelve cells, pleased / hurt: a
green "+" or red "-" badge on the three objects, sparkles or a bump star and
a heart badge on the faces (the face changes when the lives change).
vblx_indicateurs_anim (24x24, keyed, 20 cells): four pictures per object,
from the big sparkling one (first) to a small fading twinkle (fourth): a gain
plays them 4->1 (it pops up), a loss 1->4 (it shrinks away).
  1-4 score, 5-8 clock (unused), 9-12 key, 13-16 letter (unused), 17-20 heart.
"""
import math

from common import draw as D
from common import faces as F
from common import palette as P
from common.draw import Canvas

S = 40
A = 24


# ------------------------------------------------------------------ objects
# Each draws into canvas c round centre (cx, cy) at scale k (1.0 = a 40-px icon).

def coin(c, cx, cy, k):
    c.shaded("ellipse", (cx - 15 * k, cy - 15 * k, cx + 15 * k, cy + 15 * k), P.YELLOW,
             line=1.0, depth=2.6 * k, rim=1.2 * k)
    c.shaded("ellipse", (cx - 10.5 * k, cy - 10.5 * k, cx + 10.5 * k, cy + 10.5 * k),
             (P.YELLOW[2], P.YELLOW[0], P.YELLOW[1]), line=0, depth=1.4 * k, rim=1.2 * k)
    c.shaded("polygon", D.star_points(cx, cy + 0.5 * k, 8.5 * k, 3.8 * k), P.YELLOW, line=0.8,
             depth=1.2 * k, rim=0.6 * k)
    c.highlight((cx - 11 * k, cy - 12 * k, cx - 5 * k, cy - 8 * k), alpha=170)


def clock(c, cx, cy, k):
    for i in (-1, 1):
        c.shaded("line", [(cx + i * 7 * k, cy + 11 * k), (cx + i * 11 * k, cy + 16 * k)], P.GREY,
                 line=0.8, depth=0.6 * k, rim=0)
        bell = (cx + i * 10 * k - 6 * k, cy - 17 * k, cx + i * 10 * k + 6 * k, cy - 5 * k)
        c.shaded("ellipse", bell, P.YELLOW, line=1.0, depth=1.4 * k, rim=0.6 * k)
    c.shaded("rect", (cx - 1.6 * k, cy - 18 * k, cx + 1.6 * k, cy - 12 * k), P.GREY, line=0.7,
             depth=0.5 * k, rim=0)
    c.shaded("ellipse", (cx - 14 * k, cy - 12.5 * k, cx + 14 * k, cy + 14.5 * k), P.RED, line=1.0,
             depth=2.4 * k, rim=1.0 * k)
    c.shaded("ellipse", (cx - 10 * k, cy - 8.5 * k, cx + 10 * k, cy + 10.5 * k),
             (P.CREAM, P.WHITE, P.LETTER_TILE[2]), line=0.8, depth=1.4 * k, rim=0)
    for a in range(0, 360, 90):
        x = cx + math.cos(math.radians(a)) * 7.6 * k
        y = cy + 1 * k + math.sin(math.radians(a)) * 7.6 * k
        c.ellipse((x - 0.9 * k, y - 0.9 * k, x + 0.9 * k, y + 0.9 * k), P.NAVY)
    c.line([(cx, cy + 1 * k), (cx, cy - 5.5 * k)], P.NAVY, 1.6 * k)
    c.line([(cx, cy + 1 * k), (cx + 4.5 * k, cy + 3 * k)], P.NAVY, 1.6 * k)
    c.ellipse((cx - 1.3 * k, cy - 0.3 * k, cx + 1.3 * k, cy + 2.3 * k), P.RED[2])


def key(c, cx, cy, k):
    # a golden key lying from the bow (top-left) to the bit (bottom-right)
    a = math.radians(45)
    ux, uy = math.cos(a), math.sin(a)

    def at(t, s):
        return (cx + (ux * t - uy * s) * k, cy + (uy * t + ux * s) * k)

    shaft = [at(-4, -2.2), at(15, -2.2), at(15, 2.2), at(-4, 2.2)]
    bit1 = [at(6, 1.5), at(10, 1.5), at(10, 7.5), at(6, 7.5)]
    bit2 = [at(11.5, 1.5), at(15, 1.5), at(15, 9), at(11.5, 9)]
    bow = c.mask("ellipse", (at(-9, 0)[0] - 8 * k, at(-9, 0)[1] - 8 * k,
                             at(-9, 0)[0] + 8 * k, at(-9, 0)[1] + 8 * k))
    body = D.mask_or(bow, c.mask("polygon", shaft))
    body = D.mask_or(body, D.mask_or(c.mask("polygon", bit1), c.mask("polygon", bit2)))
    hole = c.mask("ellipse", (at(-10, 0)[0] - 3.2 * k, at(-10, 0)[1] - 3.2 * k,
                              at(-10, 0)[0] + 3.2 * k, at(-10, 0)[1] + 3.2 * k))
    c.shade_mask(D.mask_sub(body, hole), P.YELLOW, line=1.0, depth=1.8 * k, rim=0.9 * k)
    # the hole shows what lies behind; give it a plum rim so it reads at 40 px
    ring = D.mask_sub(D.grow_mask(hole, c.s(0.9)), hole)
    c.fill_mask(ring, P.OUTLINE)
    c.highlight((at(-13, -3)[0] - 2 * k, at(-13, -3)[1] - 2 * k, at(-13, -3)[0] + 2 * k,
                 at(-13, -3)[1] + 2 * k), alpha=190)


def heart(c, cx, cy, k, broken=False):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * 0.85 * k, cy + (y + 1) * 0.85 * k))
    tones = P.RED if not broken else (D.mix(P.RED[0], P.GREY[0], 0.45), P.RED[1], P.RED[2])
    c.shaded("polygon", pts, tones, line=1.0, depth=2.2 * k, rim=1.0 * k)
    c.highlight((cx - 10 * k, cy - 8 * k, cx - 4 * k, cy - 3 * k), alpha=170)
    if broken:
        crack = [(cx - 1 * k, cy - 9 * k), (cx + 2 * k, cy - 3 * k), (cx - 2 * k, cy + 2 * k),
                 (cx + 1.5 * k, cy + 8 * k)]
        c.line(crack, P.OUTLINE, 1.6 * k)


def letter(c, cx, cy, k):
    c.shaded("rect", (cx - 13 * k, cy - 13 * k, cx + 13 * k, cy + 13 * k), P.LETTER_TILE,
             radius=5 * k, line=1.0, depth=2.2 * k, rim=1.0 * k)
    c.text((cx, cy), "A", 19 * k, P.LETTER_INK)


OBJECTS = (coin, clock, key, heart)


# ------------------------------------------------------------------ badges

def badge(c, x, y, r, gain):
    tones = P.GREEN if gain else P.RED
    c.shaded("ellipse", (x - r, y - r, x + r, y + r), tones, line=1.0, depth=1.2, rim=0.6)
    w = r * 0.28
    c.rect((x - r * 0.6, y - w, x + r * 0.6, y + w), P.WHITE)
    if gain:
        c.rect((x - w, y - r * 0.6, x + w, y + r * 0.6), P.WHITE)


def heart_badge(c, x, y, gain):
    heart(c, x, y, 0.36, broken=not gain)
    if gain:
        c.rect((x + 3.4, y - 7.2, x + 8.6, y - 5.4), P.WHITE, line=0.7)
        c.rect((x + 5.1, y - 8.9, x + 6.9, y - 3.7), P.WHITE)


def object_icon(n, state):
    c = Canvas(S, S)
    k = 1.0 if not state else 0.92
    if OBJECTS[n] is heart:
        heart(c, S / 2 - (1 if state else 0), S / 2, k, broken=state == "loss")
    else:
        OBJECTS[n](c, S / 2 - (1 if state else 0), S / 2, k)
    if state == "gain":
        F.sparkle(c, 5, 6, 4.0)
        F.sparkle(c, 35, 5, 3.0, P.WHITE)
        badge(c, 31, 31, 7.2, True)
    elif state == "loss":
        for i, (x, y) in enumerate(((4, 12), (3, 20), (36, 12))):
            c.line([(x, y), (x + (2 if x < 20 else -2), y - 3)], P.OUTLINE, 1.2)
        badge(c, 31, 31, 7.2, False)
    return D.finish(c.result())


def face_icon(who, state):
    mood = {None: "normal", "gain": "pleased", "loss": "hurt"}[state]
    c = F.icon(who, S, mood)
    F.mood_marks(c, S, mood, who)
    if state:
        heart_badge(c, 32, 32, state == "gain")
    return D.finish(c.result())


def indicator_cells(state):
    return [object_icon(n, state) for n in range(4)] + [face_icon(w, state) for w in range(1, 9)]


# ------------------------------------------------------------------ pop-up

def pop(obj, step):
    """Step 0: big with rays; 1: big; 2: smaller; 3: a small twinkle."""
    c = Canvas(A, A)
    k = (0.62, 0.6, 0.42, 0.22)[step]
    cx, cy = A / 2, A / 2 + 0.5
    if step == 0:
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            r0, r1 = 9.5, 11.6 if i % 2 else 12
            c.line([(cx + math.cos(a) * r0, cy + math.sin(a) * r0),
                    (cx + math.cos(a) * r1, cy + math.sin(a) * r1)], P.YELLOW[1], 1.3)
    if step == 3:
        F.sparkle(c, cx + 6, cy - 6, 3.4, P.WHITE)
    obj(c, cx, cy, k)
    return D.finish(c.result())


def anim_cells():
    out = []
    for obj in (coin, clock, key, letter, heart):
        out += [pop(obj, s) for s in range(4)]
    return out


def build(ctx):
    for name, state in (("vblx_indicateur", None), ("vblx_indicateurs_gain", "gain"),
                        ("vblx_indicateurs_perte", "loss")):
        ctx.pack(name, D.make_sheet(indicator_cells(state), 12, S, S), S, S, 12)
    ctx.pack("vblx_indicateurs_anim", D.make_sheet(anim_cells(), 20, A, A), A, A, 20)
