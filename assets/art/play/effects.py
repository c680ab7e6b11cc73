"""The explosion, the drill elephant and the player's missile (all keyed).

vblx_explosion: 4 frames of 48x64, a friendly "poof" (flash, burst, puffs,
  last sparkles) centred on the enemy's solid cell.
vblx_elephants: 4 frames of 48x64, the elephant charging right (it breaks
  the next two walls).
vblx_missiles: 4 cells of 48x48, the player's star shot flying down, up,
  right, left (the star of object 39, with its trail behind it).
"""
import math

from common import draw as D
from common import palette as P
from play._elephant import HEIGHT as EH, WIDTH as EW, draw_elephant

W, H = 48, 64


def explosion(f):
    c = D.Canvas(W, H)
    cx, cy = 24, 40
    if f == 0:
        c.shaded("polygon", D.star_points(cx, cy, 12, 5, n=8), P.YELLOW, line=1.0, depth=1.5, rim=1)
        c.ellipse((cx - 4, cy - 4, cx + 4, cy + 4), P.WHITE)
    elif f == 1:
        c.shaded("polygon", D.star_points(cx, cy, 21, 10, n=10, rot=-72), P.ORANGE, line=1.0,
                 depth=2, rim=1)
        c.shaded("polygon", D.star_points(cx, cy, 13, 7, n=8), P.YELLOW, line=0, depth=1, rim=0.8)
        c.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), P.WHITE)
    elif f == 2:
        for a, r, rr in ((0, 12, 8), (72, 12, 9), (144, 13, 8), (216, 12, 9), (288, 13, 8)):
            x, y = D.polar(cx, cy, r, a - 90)
            c.shaded("ellipse", (x - rr, y - rr, x + rr, y + rr), (P.SUIT_WHITE[0], P.WHITE,
                                                                   P.GREY[1]),
                     line=1.0, depth=2, rim=0.8)
        c.shaded("ellipse", (cx - 9, cy - 9, cx + 9, cy + 9), (P.SUIT_WHITE[0], P.WHITE,
                                                               P.GREY[1]), line=0, depth=2, rim=0)
        for a in (20, 140, 260):
            x, y = D.polar(cx, cy, 23, a)
            c.shaded("polygon", D.star_points(x, y, 4, 1.6), P.YELLOW, line=0.7, depth=0.5, rim=0)
    else:
        for a, r, rr in ((30, 16, 5), (150, 17, 4.5), (270, 16, 5), (90, 12, 3.5), (210, 13, 3.5),
                         (330, 12, 3.5)):
            x, y = D.polar(cx, cy, r, a)
            c.shaded("ellipse", (x - rr, y - rr, x + rr, y + rr), (P.SUIT_WHITE[0], P.WHITE,
                                                                   P.GREY[1]),
                     line=0.9, depth=1, rim=0.5)
        for a in (0, 120, 240):
            x, y = D.polar(cx, cy, 22, a + 40)
            c.polygon(D.star_points(x, y, 4, 1.2, n=4, rot=0), P.YELLOW[1])
    return D.finish(c.result())


def elephant(f):
    c = D.Canvas(W, H)
    # about 44 px wide with its outline, clear of both sides of the cell
    s = 41.5 / EW
    draw_elephant(c, 3, 60.5 - EH * s, s, f)
    fig = D.finish(c.result())
    # dust kicked up behind it
    d = D.Canvas(W, H)
    for k in range(2):
        x = 8 + ((f + k * 2) % 4) * 1.5 - k * 2
        y = 57 - k * 4 + (f % 2)
        r = 3 - k * 0.6 + (f % 2) * 0.6
        d.shaded("ellipse", (x - r, y - r, x + r, y + r), P.PATH, line=0.7, depth=0.8, rim=0.3)
    dust = D.finish(d.result(), line=False)
    out = D.under(fig, D.dither_shadow((W, H), (6, 58, 40, 64)))
    return D.under(out, dust)


def star_missile(direction):
    """The player's star shot: a grinning star with a trail behind it."""
    c = D.Canvas(48, 48)
    cx, cy = 24, 24
    dx, dy = {"down": (0, 1), "up": (0, -1), "right": (1, 0), "left": (-1, 0)}[direction]
    # the trail: three streaks behind the star
    for k, off in enumerate((-5, 0, 5)):
        length = 11 - abs(off) * 0.8
        px, py = -dy * off, dx * off
        x0, y0 = cx - dx * 12 + px, cy - dy * 12 + py
        x1, y1 = x0 - dx * length, y0 - dy * length
        c.line([(x0, y0), (x1, y1)], P.OUTLINE, 3.4)
        c.line([(x0, y0), (x1, y1)], P.ORANGE[1] if k != 1 else P.YELLOW[1], 1.8)
    rot = math.degrees(math.atan2(dy, dx)) - 90 + 36
    c.shaded("polygon", D.star_points(cx, cy, 12.5, 6, rot=rot), P.YELLOW, line=1.0, depth=1.8,
             rim=0.9)
    c.ellipse((cx - 3.5, cy - 2.5, cx - 1.5, cy + 1), P.OUTLINE)
    c.ellipse((cx + 1.5, cy - 2.5, cx + 3.5, cy + 1), P.OUTLINE)
    c.arc((cx - 3, cy - 0.5, cx + 3, cy + 4.5), 20, 160, P.OUTLINE, 1.0)
    return D.finish(c.result())


def build(ctx):
    ctx.pack("vblx_explosion", D.make_sheet([explosion(f) for f in range(4)], 4, W, H), W, H, 4)
    ctx.pack("vblx_elephants", D.make_sheet([elephant(f) for f in range(4)], 4, W, H), W, H, 4)
    ctx.pack("vblx_missiles",
             D.make_sheet([star_missile(d) for d in ("down", "up", "right", "left")], 4, 48, 48),
             48, 48, 4)
