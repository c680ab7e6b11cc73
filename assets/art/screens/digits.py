"""vblx_plc: the HUD digits 0-9 (cells 1-10) and the time separator (cell 11).

Drawn over the top band (calm plum-blue), so the figures are warm cream with
a plum line, a dark side bottom-right and a light rim top-left, like every
figure of the game. Keyed sheet (key = top-left pixel = KEY).
"""
from common import draw, palette as P, screenkit as K
from common.draw import Canvas

W, H = 16, 24
INK = (P.CREAM, P.WHITE, P.LETTER_TILE[2])


def digit(ch):
    c = Canvas(W, H)
    if ch == ":":
        for y in (7.5, 16.5):
            c.shaded("ellipse", (5, y - 3, 11, y + 3), INK, line=1.2, depth=1.2, rim=0.7)
    else:
        m = K.glyph_mask((W, H), (2.2, 2.2, W - 2.2, H - 2.6), ch, "bold")
        c.shade_mask(m, INK, line=1.5, depth=1.3, rim=0.6)
    return draw.finish(c.result(), line=False)


def images():
    return [digit(ch) for ch in "0123456789:"]


def build(ctx):
    ctx.pack("vblx_plc", draw.make_sheet(images(), 11, W, H), W, H, 11)
