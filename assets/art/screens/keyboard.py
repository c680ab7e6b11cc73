"""vblx_clavier: the on-screen keyboard's keys, 32x32, 65 cells.

 1-26  keys A-Z (cream caps, navy letters)   27 delete (red, a back arrow)
 28    OK (green)                            29 the focus cursor: a yellow ring
 30-37 spare keys (not used by the game): ? ! star heart and four arrows
 38-65 the pressed pictures of keys 1-28 (key k pressed = cell k + 37): the
       cap sits 2 px lower, its side is gone and it is a little darker.

The game loads this sheet with a colour key at start-up and without one in
the keyboard screens, so it must look right both ways: every cell is an
opaque key on the gap colour KEYBOARD_GAP, which is also cell 1's top-left
pixel and is used nowhere inside a key. Keys stand edge to edge in the
screens, so the gap colour draws the grid between them. The cursor's
transparent colour is its own top-left pixel: the same gap colour.
"""
import math
import string

import numpy as np
from PIL import Image

from common import draw as D
from common import palette as P
from common import screenkit as K

S = 32
GAP = P.KEYBOARD_GAP
RED_CAP = P.RED
OK_CAP = P.GREEN


def cap(c, tones, pressed):
    """The key cap: a side (bottom face) and the top face, 1-px gap round it."""
    drop = 2.0 if pressed else 0.0
    side = (tones[2], tones[0], D.mix(tones[2], P.OUTLINE, 0.35))
    if not pressed:
        c.shaded("rect", (1.5, 4.5, S - 1.5, S - 1.5), side, radius=6, line=1.0, depth=1.0, rim=0)
    face = tones if not pressed else (D.mix(tones[0], tones[2], 0.35), tones[0], tones[2])
    c.shaded("rect", (1.5, 1.5 + drop, S - 1.5, S - 4.5 + drop + (1 if pressed else 0)), face,
             radius=6, line=1.0, depth=1.6, rim=0.9)
    return drop


def symbol(c, sym, col, drop, size=17):
    cx, cy = S / 2, S / 2 - 1.5 + drop
    if sym == "del":
        c.polygon([(cx - 9, cy), (cx - 3, cy - 6.5), (cx + 9, cy - 6.5), (cx + 9, cy + 6.5),
                   (cx - 3, cy + 6.5)], col, line=0)
        for s in (-1, 1):
            c.line([(cx - 0.5, cy - 3.4 * s), (cx + 5.5, cy + 3.4 * s)], RED_CAP[2], 1.9)
    elif sym == "star":
        c.polygon(D.star_points(cx, cy + 0.5, 8.5, 3.8), P.YELLOW[0], line=1.0)
    elif sym == "heart":
        pts = []
        for i in range(48):
            t = 2 * math.pi * i / 48
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            pts.append((cx + x * 0.5, cy + (y + 1) * 0.5))
        c.polygon(pts, P.RED[0], line=1.0)
    elif sym in ("left", "right", "up", "down"):
        a = {"right": (1, 0), "left": (-1, 0), "down": (0, 1), "up": (0, -1)}[sym]
        ux, uy = a
        nx, ny = -uy, ux

        def p(t, s):
            return (cx + ux * t + nx * s, cy + uy * t + ny * s)
        c.polygon([p(-8, -2.6), p(1, -2.6), p(1, -7), p(8.5, 0), p(1, 7), p(1, 2.6), p(-8, 2.6)],
                  P.NAVY, line=0)
    else:
        c.text((cx, cy), sym, size, col)


def key(sym, pressed=False, tones=P.KEYCAP, ink=P.LETTER_INK, size=17):
    c = K.FastCanvas(S, S, bg=GAP + (255,))
    drop = cap(c, tones, pressed)
    symbol(c, sym, ink, drop, size)
    return c.result()


def cursor():
    """A bright yellow frame round the focused key, plum-lined inside and out
    so it shows on the cream caps as well as on the red and green ones; its
    centre is the gap colour, which the game makes transparent."""
    c = K.FastCanvas(S, S, bg=GAP + (255,))
    ring = D.mask_sub(c.mask("rect", (0.8, 0.8, S - 0.8, S - 0.8), radius=7),
                      c.mask("rect", (4.4, 4.4, S - 4.4, S - 4.4), radius=4))
    c.shade_mask(ring, (P.YELLOW[0], P.WHITE, P.ORANGE[0]), line=0.8, depth=1.0, rim=0.9)
    # a white bead at each corner, like the bulbs of a lamp frame
    for x, y in ((3.0, 3.0), (S - 3.0, 3.0), (3.0, S - 3.0), (S - 3.0, S - 3.0)):
        c.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), P.WHITE)
    return c.result()


def unique_gap(img, keep_gap):
    """Pixels of a key that round to the gap colour are nudged off it, so the
    colour key only removes the gap (keep_gap: where the gap is intended)."""
    a = np.array(img.convert("RGB"))
    hit = np.all(a == np.array(GAP, np.uint8), axis=-1) & ~keep_gap
    a[hit] = np.clip(np.array(GAP) + np.array([0, 0, 2]), 0, 255)
    return Image.fromarray(a, "RGB")


def gap_area(kind):
    """Where the gap colour is meant to show in a cell: outside the cap (or
    inside the cursor's ring)."""
    m = Image.new("L", (S, S), 0)
    pen = K.Pen(m, 1)
    if kind == "cursor":
        pen.rect((0, 0, S - 1, S - 1))
        pen.rounded((0, 0, S - 1, S - 1), 7, v=0)
        pen.rounded((6, 6, S - 7, S - 7), 3, v=255)
    else:
        pen.rect((0, 0, S - 1, S - 1))
        pen.rounded((2, 2, S - 3, S - 3), 5, v=0)
    return np.asarray(m) >= 128


def cells():
    letters = list(string.ascii_uppercase)
    normal = [key(ch) for ch in letters]
    normal.append(key("del", tones=RED_CAP, ink=P.CREAM))
    normal.append(key("OK", tones=OK_CAP, ink=P.CREAM, size=13))
    pressed = [key(ch, True) for ch in letters]
    pressed.append(key("del", True, tones=RED_CAP, ink=P.CREAM))
    pressed.append(key("OK", True, tones=OK_CAP, ink=P.CREAM, size=13))
    spare = [key(s) for s in ("?", "!", "star", "heart", "left", "right", "up", "down")]
    out = []
    for img in normal + [cursor()] + spare + pressed:
        out.append(img)
    kinds = ["key"] * 28 + ["cursor"] + ["key"] * 36
    return [unique_gap(img, gap_area(kd)) for img, kd in zip(out, kinds)]


def build(ctx):
    sheet = D.make_sheet(cells(), 13, S, S, bg=GAP)
    ctx.pack("vblx_clavier", sheet, S, S, 65)
